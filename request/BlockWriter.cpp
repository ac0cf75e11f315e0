#include "BlockWriter.h"

#include <cstring>

#include "EquationText.h"
#include "FormatNumber.h"
#include "MessageTexts.h"
#include "Separators.h"

namespace zandrix {
namespace {

constexpr std::string_view kPairInfix = " +/- i * ";
// The longest root line: "x1 = x2 = x3 = " or a pair with two numbers.
constexpr std::size_t kLineCapacity = 16 + 2 * kMaxNumberText + kPairInfix.size();

std::size_t Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return text.size();
}

std::size_t PutNumber(char* out, long double value, const PrecisionSource& precision) {
  return FormatNumberTo(out, value, precision.Precision(), DecimalSeparator());
}

}  // namespace

const std::string& ClassificationText(RootKind kind) {
  static const std::string kNone;
  switch (kind) {
    case RootKind::Identity:
      return SIdentity;
    case RootKind::FalseEquation:
      return SFalseEquation;
    case RootKind::OneRoot:
      return SOneRoot;
    case RootKind::TwoComplex:
      return STwoComplex;
    case RootKind::TwoIdentical:
      return STwoIdentical;
    case RootKind::TwoSeparate:
      return STwoSeparate;
    case RootKind::ThreeIdentical:
      return SThreeIdentical;
    case RootKind::ThreeSeparate:
      return SThreeSeparate;
    case RootKind::OneSeparateTwoIdentical:
      return SOneSeparateTwoIdentical;
    case RootKind::OneRealTwoComplex:
      return SOneRealTwoComplex;
    case RootKind::None:
      break;
  }
  return kNone;
}

void WriteSolution(const Coefficients& set, const Solution& solution, Transcript& transcript,
                   const PrecisionSource& precision) {
  char equation[kMaxEquationText];
  transcript.AppendLine(std::string_view(
      equation, EquationTextTo(equation, solution.degree, set, precision.Precision())));
  if (solution.kind != RootKind::None)
    transcript.AppendLine(ClassificationText(solution.kind));
  for (int i = 0; i < solution.rootCount; ++i) {
    const RootLine& root = solution.roots[static_cast<std::size_t>(i)];
    char line[kLineCapacity];
    std::size_t n = Put(line, root.prefix);
    n += PutNumber(line + n, root.value, precision);
    if (root.pair) {
      n += Put(line + n, kPairInfix);
      n += PutNumber(line + n, root.imaginary, precision);
    }
    transcript.AppendLine(std::string_view(line, n));
  }
  // A faulted block stays open: the next block follows without a separating empty line.
  if (solution.fault == Fault::None)
    transcript.AppendLine("");
}

}  // namespace zandrix
