#include "RootLineText.h"

#include "FormText.h"

namespace zandrix {

bool ShowsForms(const ExactRoot& root) {
  return !root.forms.re.empty() && !root.forms.numbersExact;
}

void AppendShownForms(std::string& out, const ExactRoot& root) {
  if (!ShowsForms(root))
    return;
  AppendFormText(out, root.forms.re);
  if (root.IsPair()) {
    out += kPairInfix;
    AppendFormText(out, root.forms.im);
  }
}

}  // namespace zandrix
