#include "ExactRecord.h"

#include "ExactBlockWriter.h"
#include "FormText.h"
#include "NumberLayout.h"

namespace zandrix::cli {
namespace {

void SetNumber(std::string& text, const RoundedDecimal& number, bool negated, int precision,
               char separator) {
  char buffer[kMaxLayoutText];
  const bool negative = negated ? !number.negative : number.negative;
  text.assign(buffer, LayoutNumberTo(buffer, negative, number.digits, number.exponent, precision,
                                     separator));
}

}  // namespace

void FillFromExact(const ExactSolution& solution, int precision, char separator, bool withForms,
                   EquationRecord& record) {
  record.exact = true;
  record.forms = withForms;
  record.kind = solution.kind;
  record.degree = DegreeOf(solution.kind);
  record.equation = ExactEquationText(solution, precision, separator);
  record.rootCount = 0;
  for (const ExactRoot& exact : solution.roots) {
    RootText& root = record.AddRoot();
    SetNumber(root.re, exact.re, false, precision, separator);
    SetNumber(root.im, exact.im, false, precision, separator);
    root.multiplicity = exact.multiplicity;
    if (withForms) {
      root.formRe = FormText(exact.forms.re);
      root.formIm = exact.IsPair() ? FormText(exact.forms.im) : "0";
    }
    if (!exact.IsPair())
      continue;
    RootText& conjugate = record.AddRoot();
    conjugate.re = root.re;
    SetNumber(conjugate.im, exact.im, true, precision, separator);
    conjugate.multiplicity = exact.multiplicity;
    if (withForms) {
      conjugate.formRe = root.formRe;
      conjugate.formIm = FormText(exact.forms.im, true);
    }
  }
}

}  // namespace zandrix::cli
