#include "BlockWriter.h"

#include <cstring>
#include <iterator>

#include "EquationText.h"
#include "FormatNumber.h"
#include "MessageTexts.h"

namespace zandrix {
namespace {

// The longest root line: "x1 = x2 = x3 = " or a pair with two numbers.
constexpr std::size_t kLineCapacity = 16 + 2 * kMaxNumberText + kPairInfix.size();

std::size_t Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return text.size();
}

std::size_t PutNumber(char* out, long double value, const PrecisionSource& precision,
                      char separator) {
  return FormatNumberTo(out, value, precision.Precision(), separator);
}

}  // namespace

std::string_view ClassificationText(RootKind kind, Language language) {
  // A table in the order of RootKind after None: the kind of one block says nothing about the
  // next, and a switch on it would be an unpredictable jump.
  static constexpr Message kMessages[] = {
      Message::Identity,         Message::FalseEquation, Message::OneRoot,
      Message::TwoComplex,       Message::TwoIdentical,  Message::TwoSeparate,
      Message::ThreeIdentical,   Message::ThreeSeparate, Message::OneSeparateTwoIdentical,
      Message::OneRealTwoComplex};
  const auto index = static_cast<std::size_t>(kind);
  if (index == 0 || index > std::size(kMessages))
    return {};
  return MessageText(kMessages[index - 1], language);
}

void WriteSolution(const Coefficients& set, const Solution& solution, Transcript& transcript,
                   const PrecisionSource& precision, const TextStyle& style) {
  const std::string_view sentence = ClassificationText(solution.kind, style.language);
  // The whole block is built in one buffer and handed over at once; a sentence longer than
  // any of the language table's would not fit, and goes line by line instead.
  constexpr std::size_t kMaxSentence = 256;
  char block[kMaxEquationText + kMaxSentence + 3 * kLineCapacity + 6];
  char* p = block;
  p += EquationTextTo(p, solution.degree, set, precision.Precision(), style.decimalSeparator);
  *p++ = '\n';
  if (solution.kind != RootKind::None) {
    if (sentence.size() > kMaxSentence) {
      transcript.AppendLines(std::string_view(block, static_cast<std::size_t>(p - block)));
      transcript.AppendLine(sentence);
      p = block;
    } else {
      p += Put(p, sentence);
      *p++ = '\n';
    }
  }
  for (int i = 0; i < solution.rootCount; ++i) {
    const RootLine& root = solution.roots[static_cast<std::size_t>(i)];
    p += Put(p, root.prefix);
    p += PutNumber(p, root.value, precision, style.decimalSeparator);
    if (root.pair) {
      p += Put(p, kPairInfix);
      p += PutNumber(p, root.imaginary, precision, style.decimalSeparator);
    }
    *p++ = '\n';
  }
  // A faulted block stays open: the next block follows without a separating empty line.
  if (solution.fault == Fault::None)
    *p++ = '\n';
  transcript.AppendLines(std::string_view(block, static_cast<std::size_t>(p - block)));
}

}  // namespace zandrix
