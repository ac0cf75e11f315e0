#include "BlockWriter.h"

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "EquationText.h"
#include "RootLineText.h"
#include "WorkingText.h"

namespace zandrix {
namespace {

// A block built in place: a classic block always fits, and writing it allocates nothing.
class FixedBlock {
 public:
  static constexpr std::size_t kMaxSentence = 256;
  static constexpr std::size_t kCapacity =
      kMaxEquationText + kMaxSentence + kMaxRootLines * kMaxRootLineText + kMaxRootLines + 3;

  void append(std::string_view text) {
    std::memcpy(end_, text.data(), text.size());
    end_ += text.size();
  }
  void append(const char* text, std::size_t size) { append(std::string_view(text, size)); }
  void push_back(char c) { *end_++ = c; }
  std::string_view view() const {
    return std::string_view(text_, static_cast<std::size_t>(end_ - text_));
  }

 private:
  char text_[kCapacity];
  char* end_ = text_;
};

template <typename Block>
void AppendForms(Block&, const Solution::Root&, const FormIntegers&) {}

void AppendForms(std::string& line, const ExactRoot& root, const FormIntegers& integers) {
  if (!ShowsForms(root))
    return;
  line += " = ";
  AppendShownForms(line, root, integers);
}

template <typename Block>
void AppendWorking(Block&, const Solution&, int, const TextStyle&, const FormIntegers&) {}

void AppendWorking(std::string& block, const ExactSolution& solution, int digits,
                   const TextStyle& style, const FormIntegers& integers) {
  AppendWorkingLines(block, *solution.working, digits, style, integers);
}

// The one block: after the equation line, the classification (none for a request that faulted
// before it), the root lines, the working where it was asked for, and the closing empty line
// unless a fault cut the block short, so that the next block follows it directly.
template <typename Block, typename R, typename Digits>
void AppendBlock(Block& block, std::string_view equationLine, std::string_view sentence,
                 const R& result, const Digits& digits, const TextStyle& style,
                 const FormIntegers& integers) {
  const char separator = style.decimalSeparator;
  block.append(equationLine);
  block.push_back('\n');
  if (result.kind != RootKind::None) {
    block.append(sentence);
    block.push_back('\n');
  }
  char line[kMaxRootLineText];
  for (std::size_t i = 0; i < result.roots.size(); ++i) {
    const auto& root = result.roots[i];
    block.append(line, RootLineTo(line, result.kind, i, root, digits, separator));
    AppendForms(block, root, integers);
    block.push_back('\n');
  }
  if (result.working)
    AppendWorking(block, result, DigitsOf(digits), style, integers);
  if (result.fault == Fault::None)
    block.push_back('\n');
}

// Hands the block to the transcript at once: in place where it fits, else (forms, a sentence
// longer than any of the language table's) in a string kept between blocks.
template <typename R, typename Digits>
void WriteBlock(std::string_view equationLine, const R& result, Transcript& transcript,
                const Digits& digits, const TextStyle& style,
                LongIntegers longIntegers = LongIntegers::Whole) {
  const FormIntegers integers{longIntegers, style.language};
  const std::string_view sentence = ClassificationText(result.kind, style.language);
  if constexpr (std::is_same_v<R, Solution>) {
    if (sentence.size() <= FixedBlock::kMaxSentence) {
      FixedBlock block;
      AppendBlock(block, equationLine, sentence, result, digits, style, integers);
      transcript.AppendLines(block.view());
      return;
    }
  }
  thread_local std::string block;
  block.clear();
  AppendBlock(block, equationLine, sentence, result, digits, style, integers);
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
                        const TextStyle& style, LongIntegers longIntegers) {
  WriteBlock(ExactEquationText(solution, precision, style.decimalSeparator), solution, transcript,
             precision, style, longIntegers);
}

}  // namespace zandrix
