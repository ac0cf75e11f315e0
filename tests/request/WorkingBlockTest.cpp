// The working's lines in the exact block, as the window's request writes them: after the root
// lines and before the empty line, in both languages and with both decimal separators, with and
// without forms.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ExactRequest.h"
#include "Precision.h"
#include "RecordingTranscript.h"
#include "TextStyle.h"

namespace zandrix {
namespace {

using Lines = std::vector<std::string>;

Lines ExactBlock(const std::vector<std::string>& texts, const TextStyle& style,
                 WithForms forms = WithForms::No, WithWorking working = WithWorking::Yes) {
  std::array<TextField, 4> fields;
  std::array<CoefficientField*, 4> pointers{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    fields[i].SetText(texts[i]);
    pointers[i] = &fields[i];
  }
  const FixedPrecision precision(4);
  const std::optional<ExactProblem> problem =
      ReadExactProblem(std::span(pointers.data(), texts.size()), precision, style.decimalSeparator,
                       forms, nullptr, working);
  EXPECT_TRUE(problem.has_value());
  testing::RecordingTranscript transcript;
  const ExactCancel never{false};
  WriteExactBlock(*problem, *SolveExactProblem(*problem, never), transcript, style);
  return transcript.lines;
}

// The lines after the classification and the root lines.
Lines After(const Lines& block, std::size_t rootLines) {
  return Lines(block.begin() + static_cast<std::ptrdiff_t>(2 + rootLines), block.end());
}

struct StyleCase {
  TextStyle style;
  const char* coefficientD;  // the cubic's constant term as typed
  Lines cubic;               // after its two root lines
  Lines quadratic;           // x^2 - 3 x + 2, after its two root lines
  Lines stationary;          // (x - 1)^3, after its one root line
};

TEST(WorkingBlock, BothLanguagesAndSeparators) {
  const std::string dFormula = "D = 18 a b c d - 4 b^3 d + b^2 c^2 - 4 a c^3 - 27 a^2 d^2 = ";
  const StyleCase cases[] = {
      {{Language::English, '.'},
       "-6.5",
       {dFormula + "-2.75", "Turning points: (1.423, -0.1151), (2.577, -0.8849)",
        "Inflection point: (2, -0.5)", "Factored: (x - 3.191)(x^2 - 2.809 x + 2.037)", ""},
       {"D = b^2 - 4 a c = 1", "Vertex: (1.5, -0.25)", "Factored: (x - 2)(x - 1)", ""},
       {dFormula + "0", "Turning points: none", "Inflection point: (1, 0)", "Factored: (x - 1)^3",
        ""}},
      {{Language::Dutch, ','},
       "-6,5",
       {dFormula + "-2,75", "Toppen: (1,423; -0,1151), (2,577; -0,8849)", "Buigpunt: (2; -0,5)",
        "Ontbonden: (x - 3,191)(x^2 - 2,809 x + 2,037)", ""},
       {"D = b^2 - 4 a c = 1", "Top: (1,5; -0,25)", "Ontbonden: (x - 2)(x - 1)", ""},
       {dFormula + "0", "Toppen: geen", "Buigpunt: (1; 0)", "Ontbonden: (x - 1)^3", ""}},
      {{Language::English, ','},
       "-6,5",
       {dFormula + "-2,75", "Turning points: (1,423; -0,1151), (2,577; -0,8849)",
        "Inflection point: (2; -0,5)", "Factored: (x - 3,191)(x^2 - 2,809 x + 2,037)", ""},
       {"D = b^2 - 4 a c = 1", "Vertex: (1,5; -0,25)", "Factored: (x - 2)(x - 1)", ""},
       {dFormula + "0", "Turning points: none", "Inflection point: (1; 0)", "Factored: (x - 1)^3",
        ""}},
      {{Language::Dutch, '.'},
       "-6.5",
       {dFormula + "-2.75", "Toppen: (1.423; -0.1151), (2.577; -0.8849)", "Buigpunt: (2; -0.5)",
        "Ontbonden: (x - 3.191)(x^2 - 2.809 x + 2.037)", ""},
       {"D = b^2 - 4 a c = 1", "Top: (1.5; -0.25)", "Ontbonden: (x - 2)(x - 1)", ""},
       {dFormula + "0", "Toppen: geen", "Buigpunt: (1; 0)", "Ontbonden: (x - 1)^3", ""}},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(std::string(c.style.language == Language::Dutch ? "nl " : "en ") +
                 c.style.decimalSeparator);
    EXPECT_EQ(After(ExactBlock({"1", "-6", "11", c.coefficientD}, c.style), 2), c.cubic);
    EXPECT_EQ(After(ExactBlock({"1", "-3", "2"}, c.style), 2), c.quadratic);
    EXPECT_EQ(After(ExactBlock({"1", "-3", "3", "-1"}, c.style), 1), c.stationary);
  }
}

// A number or point that is not its exact value gets its forms, as a root line does.
TEST(WorkingBlock, FormsAfterTheNumbersThatAreNotExact) {
  EXPECT_EQ(After(ExactBlock({"1", "0", "-2", "0"}, {}, WithForms::Yes), 3),
            (Lines{"D = 18 a b c d - 4 b^3 d + b^2 c^2 - 4 a c^3 - 27 a^2 d^2 = 32",
                   "Turning points: (-0.8165, 1.089), (0.8165, -1.089) = (-sqrt(6)/3, "
                   "4*sqrt(6)/9), (sqrt(6)/3, -4*sqrt(6)/9)",
                   "Inflection point: (0, 0)",
                   "Factored: x(x - 1.414)(x + 1.414) = x(x - sqrt(2))(x + sqrt(2))", ""}));
  EXPECT_EQ(After(ExactBlock({"1/3", "-1", "2/3"}, {}, WithForms::Yes), 2),
            (Lines{"D = b^2 - 4 a c = 0.1111 = 1/9", "Vertex: (1.5, -0.08333) = (3/2, -1/12)",
                   "Factored: 0.3333 (x - 2)(x - 1) = 1/3 (x - 2)(x - 1)", ""}));
}

// Without the working the exact block ends after its root lines, and a first-degree equation
// has no working lines.
TEST(WorkingBlock, OnlyWhereAskedForAndOfTheSecondDegreeOrMore) {
  EXPECT_EQ(ExactBlock({"1", "-3", "2"}, {}, WithForms::No, WithWorking::No),
            (Lines{"x^2 - 3 x + 2 = 0", "Two separate real roots:", "x1 = 2", "x2 = 1", ""}));
  EXPECT_EQ(ExactBlock({"0", "2", "-1"}, {}),
            (Lines{"2 x - 1 = 0", "One single root:", "x = 0.5", ""}));
}

}  // namespace
}  // namespace zandrix
