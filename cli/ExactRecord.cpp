#include "ExactRecord.h"

#include "ExactBlockWriter.h"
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

void FillFromExact(const ExactSolution& solution, int precision, char separator,
                   EquationRecord& record) {
  record.exact = true;
  record.kind = solution.kind;
  record.degree = DegreeOf(solution.kind);
  record.equation = ExactEquationText(solution, precision, separator);
  record.rootCount = 0;
  for (const ExactRoot& exact : solution.roots) {
    RootText& root = record.AddRoot();
    SetNumber(root.re, exact.re, false, precision, separator);
    SetNumber(root.im, exact.im, false, precision, separator);
    root.multiplicity = exact.multiplicity;
    if (!exact.IsPair())
      continue;
    RootText& conjugate = record.AddRoot();
    conjugate.re = root.re;
    SetNumber(conjugate.im, exact.im, true, precision, separator);
    conjugate.multiplicity = exact.multiplicity;
  }
}

}  // namespace zandrix::cli
