#include "ClassicRecord.h"

#include "EquationText.h"
#include "FormatNumber.h"

namespace zandrix::cli {
namespace {

void SetNumber(std::string& text, long double value, int precision, char separator) {
  char number[kMaxNumberText];
  text.assign(number, FormatNumberTo(number, value, precision, separator));
}

// The root lines of a classic block name one root each, except "x1 = x2 = " and
// "x1 = x2 = x3 = ", whose classifications say how many roots the line stands for.
int Multiplicity(RootKind kind, int line) {
  switch (kind) {
    case RootKind::TwoIdentical:
      return 2;
    case RootKind::ThreeIdentical:
      return 3;
    case RootKind::OneSeparateTwoIdentical:
      return line == 1 ? 2 : 1;
    default:
      return 1;
  }
}

RecordError ErrorOf(Fault fault) {
  switch (fault) {
    case Fault::InvalidOperation:
      return RecordError::InvalidOperation;
    case Fault::DivisionByZero:
      return RecordError::DivisionByZero;
    case Fault::Overflow:
      return RecordError::Overflow;
    case Fault::None:
      break;
  }
  return RecordError::None;
}

}  // namespace

void AppendNegated(std::string& out, std::string_view number) {
  if (number.starts_with('-')) {
    out.append(number.substr(1));
  } else if (number == "0" || number == "NAN") {
    out.append(number);  // the formatter prints no sign on these
  } else {
    out.push_back('-');
    out.append(number);
  }
}

void FillFromSolution(const Coefficients& set, const Solution& solution, int precision,
                      char separator, EquationRecord& record) {
  record.exact = false;
  record.kind = solution.kind;
  record.degree = DegreeOf(solution.kind);
  record.equation = EquationText(solution.degree, set, precision, separator);
  record.rootCount = 0;
  for (int i = 0; i < solution.rootCount; ++i) {
    const RootLine& line = solution.roots[static_cast<std::size_t>(i)];
    RootText& root = record.AddRoot();
    SetNumber(root.re, line.value, precision, separator);
    root.multiplicity = Multiplicity(solution.kind, i);
    if (!line.pair) {
      root.im.assign("0");
      continue;
    }
    SetNumber(root.im, line.imaginary, precision, separator);
    RootText& conjugate = record.AddRoot();
    conjugate.re = root.re;
    conjugate.im.clear();
    AppendNegated(conjugate.im, root.im);
    conjugate.multiplicity = 1;
  }
  record.error = ErrorOf(solution.fault);
  record.message.clear();
}

}  // namespace zandrix::cli
