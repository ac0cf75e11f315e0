#include "BlockWriter.h"

#include <string>
#include <string_view>

#include "EquationText.h"
#include "RootLineText.h"

namespace zandrix {
namespace {

void AppendForms(std::string&, const Solution::Root&) {}

void AppendForms(std::string& line, const ExactRoot& root) {
  if (!ShowsForms(root))
    return;
  line += " = ";
  AppendShownForms(line, root);
}

// The one block writer: after the equation line, the classification (none for a request that
// faulted before it), the root lines, and the closing empty line unless a fault cut the block
// short, so that the next block follows it directly. The block goes to the transcript at once.
template <typename R, typename Digits>
void WriteBlock(std::string_view equationLine, const R& result, Transcript& transcript,
                const Digits& digits, const TextStyle& style) {
  // Kept between blocks, so that writing one allocates nothing once the first few are written.
  thread_local std::string block;
  block.assign(equationLine);
  block += '\n';
  if (result.kind != RootKind::None) {
    block += ClassificationText(result.kind, style.language);
    block += '\n';
  }
  char line[kMaxRootLineText];
  for (std::size_t i = 0; i < result.roots.size(); ++i) {
    const auto& root = result.roots[i];
    block.append(line, RootLineTo(line, result.kind, i, root, digits, style.decimalSeparator));
    AppendForms(block, root);
    block += '\n';
  }
  if (result.fault == Fault::None)
    block += '\n';
  transcript.AppendLines(block);
}

}  // namespace

void WriteSolution(const Coefficients& set, const Solution& solution, Transcript& transcript,
                   const PrecisionSource& precision, const TextStyle& style) {
  char equation[kMaxEquationText];
  const std::size_t length =
      EquationTextTo(equation, solution.degree, set, precision.Precision(), style.decimalSeparator);
  WriteBlock(std::string_view(equation, length), solution, transcript, precision, style);
}

void WriteExactSolution(const ExactSolution& solution, Transcript& transcript, int precision,
                        const TextStyle& style) {
  WriteBlock(ExactEquationText(solution, precision, style.decimalSeparator), solution, transcript,
             precision, style);
}

}  // namespace zandrix
