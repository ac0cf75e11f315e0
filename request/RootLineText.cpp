/*
 * Decides whether a root's exact forms follow its numbers, and appends them with the same pair
 * infix that RootLineTo writes.
 */
#include "RootLineText.h"

#include "FormText.h"

namespace zandrix {

bool ShowsForms(const ExactRoot& root) {
  return !root.forms.re.empty() && !root.forms.numbersExact;
}

void AppendShownForms(std::string& out, const ExactRoot& root, const FormIntegers& integers) {
  if (!ShowsForms(root))
    return;
  AppendFormText(out, root.forms.re, false, integers);
  if (root.IsPair()) {
    out += kPairInfix;
    AppendFormText(out, root.forms.im, false, integers);
  }
}

}  // namespace zandrix
