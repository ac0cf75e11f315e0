// The same typed line in both modes: the classic block as the textbook formulas give it in
// 80-bit arithmetic, and the exact block, classified exactly with every digit right.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ExactRequest.h"
#include "MessageTexts.h"
#include "Precision.h"
#include "RecordingTranscript.h"
#include "SolveRequest.h"
#include "TextStyle.h"

namespace zandrix {
namespace {

using testing::RecordingTranscript;

using Lines = std::vector<std::string>;

// What one request reported and the lines it wrote, so that a test can check that a refusal wrote
// nothing.
struct Blocks {
  RequestResult result;
  Lines lines;
};

// Runs one request of a tab (3 texts: degree 2, 4: degree 3) in the mode asked for.
Blocks SolveLine(const std::vector<std::string>& texts, bool exact, int digits = 4,
                 const TextStyle& style = {}) {
  // Room for the larger tab. Only the first texts.size() pointers are set and the others stay
  // null, so each call below must get a span of just the filled ones. More than four texts would
  // run past both arrays.
  std::array<TextField, 4> fields;
  std::array<CoefficientField*, 4> pointers{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    fields[i].SetText(texts[i]);
    pointers[i] = &fields[i];
  }
  RecordingTranscript transcript;
  const FixedPrecision precision(digits);
  RequestResult result{};
  if (exact) {
    // As the window runs it: read, solve, write.
    FieldsReading reading;
    // An empty result means a field was refused; the reason is then in reading, and it is turned
    // into the message that the classic mode returns in its own result. That lets one test compare
    // both modes.
    const std::optional<ExactProblem> problem =
        ReadExactProblem(std::span(pointers.data(), texts.size()), precision,
                         style.decimalSeparator, WithForms::No, &reading);
    if (!problem)
      return {{RequestOutcome::InputError, Fault::None, MessageOfRefusal(reading.refusal)},
              transcript.lines};
    const ExactCancel never{false};
    // The solution is dereferenced without a check, which relies on the cancel flag staying false
    // for the whole solve.
    WriteExactBlock(*problem, *SolveExactProblem(*problem, never), transcript, style);
    // Solved is set by this helper and not returned by the exact code, so for this mode the
    // outcome only tells that the fields were read. What the solver found shows in the lines
    // alone.
    return {{RequestOutcome::Solved, Fault::None}, transcript.lines};
  }
  if (texts.size() == 3) {
    const std::span<CoefficientField* const, 3> three(pointers.data(), 3);
    result = Solve2(three, transcript, precision, style);
  } else {
    // Any count other than 3 comes here, and the span covers all four pointers, so exactly four
    // texts are needed; fewer would hand null fields to the solver.
    const std::span<CoefficientField* const, 4> four(pointers.data(), 4);
    result = Solve3(four, transcript, precision, style);
  }
  return {result, transcript.lines};
}

// Holds no state; it only gathers the tests that compare the two modes under one suite name.
class BothModes : public ::testing::Test {};

// The field texts, highest power first, and the complete block expected from each mode, with the
// empty line that closes it.
struct Row {
  std::vector<std::string> texts;
  Lines classic;
  Lines exact;
};

// Solves each row twice with the same digits and style. For the classic mode only the lines are
// compared; the exact mode must also report Solved.
void CheckRows(const std::vector<Row>& rows, int digits = 4, const TextStyle& style = {}) {
  for (const Row& row : rows) {
    std::string name;
    for (const std::string& t : row.texts) name += t + " ";
    SCOPED_TRACE(name);
    EXPECT_EQ(SolveLine(row.texts, false, digits, style).lines, row.classic);
    const Blocks exact = SolveLine(row.texts, true, digits, style);
    EXPECT_EQ(exact.result.outcome, RequestOutcome::Solved);
    EXPECT_EQ(exact.lines, row.exact);
  }
}

// A fraction in a field: the classic mode solves with the rounded quotient, the exact mode with
// the quotient itself; the equation line shows it rounded like any coefficient.
TEST_F(BothModes, FractionFields) {
  // The rows use the comma, also inside a fraction. Times 3, the first row is x^2 - 3 x + 2, with
  // roots 2 and 1. The second is (x - 1/3)^2, whose discriminant 4/9 - 4/9 is zero only while the
  // thirds are exact. In the third, -3/-3 is exactly 1 and shows x^3 alone, 1,5/-4 is -0,375, and
  // 0/7 is 0, so its term is left out.
  CheckRows(
      {
          {{"1/3", "-1", "2/3"},
           {"0,3333 x^2 - x + 0,6667 = 0", "Two separate real roots:", "x1 = 2", "x2 = 1", ""},
           {"0,3333 x^2 - x + 0,6667 = 0", "Two separate real roots:", "x1 = 2", "x2 = 1", ""}},
          // The classic formulas see the double root of rounded thirds as two.
          {{"1", "-2/3", "1/9"},
           {"x^2 - 0,6667 x + 0,1111 = 0", "Two separate real roots:", "x1 = 0,3333", "x2 = 0,3333",
            ""},
           {"x^2 - 0,6667 x + 0,1111 = 0", "Two identical real roots:", "x1 = x2 = 0,3333", ""}},
          {{"-3/-3", "1,5/-4", "0/7", "2"},
           {"x^3 - 0,375 x^2 + 2 = 0", "One real and two conjungate complex roots:", "x1 = -1,147",
            "x2,3 = 0,7608 +/- i * 1,08", ""},
           {"x^3 - 0,375 x^2 + 2 = 0", "One real and two conjungate complex roots:", "x1 = -1,147",
            "x2,3 = 0,7608 +/- i * 1,08", ""}},
      },
      4, TextStyle{Language::English, ','});
}

// A fraction over zero is refused in both modes with its own words; nothing is written.
TEST_F(BothModes, AFractionOverZeroIsRefusedWithItsOwnMessage) {
  // The first field that cannot be read decides the message: 1/0 before x reports the zero
  // denominator, x before 1/0 the general error. 0/0 counts as a zero denominator too. The last
  // row divides by a number that is not zero, but its quotient 1E9864 is too large, which is a
  // general input error.
  const struct {
    std::vector<std::string> texts;
    Message message;
  } rows[] = {
      {{"1", "1/0", "2"}, Message::ZeroDenominator},
      {{"1/0", "x", "2"}, Message::ZeroDenominator},
      {{"x", "1/0", "2"}, Message::InputError},
      {{"1", "2", "3", "0/0"}, Message::ZeroDenominator},
      {{"1", "2", "3", "1E4932/1E-4932"}, Message::InputError},
  };
  for (const auto& row : rows) {
    for (const bool exact : {false, true}) {
      SCOPED_TRACE(row.texts[1] + (exact ? " exact" : " classic"));
      const Blocks blocks = SolveLine(row.texts, exact);
      EXPECT_EQ(blocks.result.outcome, RequestOutcome::InputError);
      EXPECT_EQ(blocks.result.inputMessage, row.message);
      EXPECT_TRUE(blocks.lines.empty());
    }
  }
}

// The first three rows have a leading 0 and so fall to a linear or constant equation. For -1, -2,
// -5 the discriminant is 4 - 20 = -16; its root 4 over 2a = -2 gives the classic imaginary part
// -2, where the exact block shows 2. For (x - 0.1)^2 the discriminant 0.04 - 0.04 vanishes only in
// exact arithmetic, so the two modes name different kinds of roots.
TEST_F(BothModes, EveryClassificationOfTheQuadraticTab) {
  CheckRows({
      {{"0", "0", "0"},
       {"0 = 0", "Identity : holds for any x", ""},
       {"0 = 0", "Identity : holds for any x", ""}},
      {{"0", "0", "5"},
       {"5 = 0", "False equation : no solution", ""},
       {"5 = 0", "False equation : no solution", ""}},
      {{"0", "2", "-4"},
       {"2 x - 4 = 0", "One single root:", "x = 2", ""},
       {"2 x - 4 = 0", "One single root:", "x = 2", ""}},
      {{"1", "-3", "2"},
       {"x^2 - 3 x + 2 = 0", "Two separate real roots:", "x1 = 2", "x2 = 1", ""},
       {"x^2 - 3 x + 2 = 0", "Two separate real roots:", "x1 = 2", "x2 = 1", ""}},
      // Exact: the larger root first.
      {{"1", "0", "-4"},
       {"x^2 - 4 = 0", "Two separate real roots:", "x1 = -2", "x2 = 2", ""},
       {"x^2 - 4 = 0", "Two separate real roots:", "x1 = 2", "x2 = -2", ""}},
      {{"1", "-2", "1"},
       {"x^2 - 2 x + 1 = 0", "Two identical real roots:", "x1 = x2 = 1", ""},
       {"x^2 - 2 x + 1 = 0", "Two identical real roots:", "x1 = x2 = 1", ""}},
      // Exact: the imaginary part is positive.
      {{"-1", "-2", "-5"},
       {"-1 x^2 - 2 x - 5 = 0", "Two conjungate complex roots:", "x1,2 = -1 +/- i * -2", ""},
       {"-1 x^2 - 2 x - 5 = 0", "Two conjungate complex roots:", "x1,2 = -1 +/- i * 2", ""}},
      // (x - 0.1)^2: in 80 bits the tenths are not tenths.
      {{"1", "-0.2", "0.01"},
       {"x^2 - 0.2 x + 0.01 = 0", "Two separate real roots:", "x1 = 0.1", "x2 = 0.1", ""},
       {"x^2 - 0.2 x + 0.01 = 0", "Two identical real roots:", "x1 = x2 = 0.1", ""}},
  });
}

// A leading 0 makes the first row a quadratic, with the same block as on the other tab. The
// classic blocks pin the leftovers of rounding as well: 5.421E-20 stands where the root is 0, and
// the double root 1 comes out as a complex pair with imaginary part 4.599E-10. Reordering the
// floating-point steps of the classic formulas can change these strings, even when the result is
// no worse.
TEST_F(BothModes, EveryClassificationOfTheCubicTab) {
  CheckRows({
      {{"0", "1", "-3", "2"},
       {"x^2 - 3 x + 2 = 0", "Two separate real roots:", "x1 = 2", "x2 = 1", ""},
       {"x^2 - 3 x + 2 = 0", "Two separate real roots:", "x1 = 2", "x2 = 1", ""}},
      {{"1", "0", "0", "0"},
       {"x^3 = 0", "Three identical real roots:", "x1 = x2 = x3 = 0", ""},
       {"x^3 = 0", "Three identical real roots:", "x1 = x2 = x3 = 0", ""}},
      // Exact: descending.
      {{"1", "-6", "11", "-6"},
       {"x^3 - 6 x^2 + 11 x - 6 = 0", "Three separate real roots:", "x1 = 1", "x2 = 3", "x3 = 2",
        ""},
       {"x^3 - 6 x^2 + 11 x - 6 = 0", "Three separate real roots:", "x1 = 3", "x2 = 2", "x3 = 1",
        ""}},
      // The double root of (x-1)^2 (x-2).
      {{"1", "-4", "5", "-2"},
       {"x^3 - 4 x^2 + 5 x - 2 = 0", "One real and two conjungate complex roots:", "x1 = 2",
        "x2,3 = 1 +/- i * 4.599E-10", ""},
       {"x^3 - 4 x^2 + 5 x - 2 = 0", "One separate and two identical real roots:", "x1 = 2",
        "x2 = x3 = 1", ""}},
      {{"1", "-2", "1", "0"},
       {"x^3 - 2 x^2 + x = 0", "Three separate real roots:", "x1 = 5.421E-20", "x2 = 1", "x3 = 1",
        ""},
       {"x^3 - 2 x^2 + x = 0", "One separate and two identical real roots:", "x1 = 0",
        "x2 = x3 = 1", ""}},
      {{"1", "0", "0", "-1"},
       {"x^3 - 1 = 0", "One real and two conjungate complex roots:", "x1 = 1",
        "x2,3 = -0.5 +/- i * 0.866", ""},
       {"x^3 - 1 = 0", "One real and two conjungate complex roots:", "x1 = 1",
        "x2,3 = -0.5 +/- i * 0.866", ""}},
      {{"1", "-1", "1", "-1"},
       {"x^3 - x^2 + x - 1 = 0", "One real and two conjungate complex roots:", "x1 = 1",
        "x2,3 = 2.711E-20 +/- i * 1", ""},
       {"x^3 - x^2 + x - 1 = 0", "One real and two conjungate complex roots:", "x1 = 1",
        "x2,3 = 0 +/- i * 1", ""}},
      {{"1", "3", "3", "1"},
       {"x^3 + 3 x^2 + 3 x + 1 = 0", "Three identical real roots:", "x1 = x2 = x3 = -1", ""},
       {"x^3 + 3 x^2 + 3 x + 1 = 0", "Three identical real roots:", "x1 = x2 = x3 = -1", ""}},
  });
}

// The equation line: exact coefficients rounded, exactly 1 shows x alone, -1 first shows -1.
TEST_F(BothModes, EquationLineFollowsTheClassicLayout) {
  // The first row is -(x + 1)(x^2 + 1), with roots -1 and +/- i, so the exact real part of the
  // pair is 0. In the second, 1.00001 rounds to 1 at four digits but is not exactly 1, so the
  // number stays before x^2.
  CheckRows({
      {{"-1", "-1", "-1", "-1"},
       {"-1 x^3 - x^2 - x - 1 = 0", "One real and two conjungate complex roots:", "x1 = -1",
        "x2,3 = -2.711E-20 +/- i * 1", ""},
       {"-1 x^3 - x^2 - x - 1 = 0", "One real and two conjungate complex roots:", "x1 = -1",
        "x2,3 = 0 +/- i * 1", ""}},
      {{"1.00001", "0", "-1.00001"},
       {"1 x^2 - 1 = 0", "Two separate real roots:", "x1 = -1", "x2 = 1", ""},
       {"1 x^2 - 1 = 0", "Two separate real roots:", "x1 = 1", "x2 = -1", ""}},
  });
}

// Input beyond the 80-bit range reads in both modes; only the exact one answers it all.
TEST_F(BothModes, NoFaultsInTheExactMode) {
  // The second root is -1E-2000 / 1E4000 = -1E-6000, too small for an 80-bit number. The classic
  // mode reports a fault at that point and the lines already written remain: the block ends after
  // x1, without x2 and without the closing empty line.
  const Blocks classic = SolveLine({"1E4000", "1E-2000", "0"}, false);
  EXPECT_EQ(classic.result.outcome, RequestOutcome::Fault);
  EXPECT_EQ(classic.lines,
            (Lines{"1E4000 x^2 + 1E-2000 x = 0", "Two separate real roots:", "x1 = 0"}));
  const Blocks exact = SolveLine({"1E4000", "1E-2000", "0"}, true);
  EXPECT_EQ(exact.result.outcome, RequestOutcome::Solved);
  EXPECT_EQ(exact.lines, (Lines{"1E4000 x^2 + 1E-2000 x = 0", "Two separate real roots:", "x1 = 0",
                                "x2 = -1E-6000", ""}));

  // The opposite end: the roots lie close to -1 and -1E4950, and the second is larger than any
  // 80-bit number can be.
  const Blocks tiny = SolveLine({"1E-4950", "1", "1"}, true);
  EXPECT_EQ(tiny.lines, (Lines{"1E-4950 x^2 + x + 1 = 0", "Two separate real roots:", "x1 = -1",
                               "x2 = -1E4950", ""}));
}

// A line that does not read fails in both modes, leaving the transcript alone.
TEST_F(BothModes, UnreadableInputFailsInBothModes) {
  // Each line fails for another reason: a letter, an exponent far too high, a value just above the
  // largest one accepted, a comma while the point is the separator, and a field holding only a
  // space. The space is refused although an empty field counts as 0.
  for (const std::vector<std::string>& texts : {std::vector<std::string>{"1", "x", "2"},
                                                {"1E5000", "1", "1"},
                                                {"1E4933", "0", "0", "1"},
                                                {"1,5", "1", "1"},
                                                {" ", "1", "1"}}) {
    SCOPED_TRACE(texts[0] + " " + texts[1]);
    for (const bool exact : {false, true}) {
      const Blocks b = SolveLine(texts, exact);
      EXPECT_EQ(b.result.outcome, RequestOutcome::InputError);
      EXPECT_TRUE(b.lines.empty());
    }
  }
  // Empty fields count as 0 in both.
  EXPECT_EQ(SolveLine({"", "2", ""}, true).lines, SolveLine({"0", "2", "0"}, true).lines);
}

TEST_F(BothModes, CommaAndDutch) {
  const TextStyle dutchComma{Language::Dutch, ','};
  // Takes the headings from the message table, so these rows check which message is chosen and how
  // the block is laid out, not the Dutch wording itself.
  const auto dutch = [](Message id) { return std::string(MessageText(id, Language::Dutch)); };
  // In the second row 1,2345 squared is 1,52399025, and adding 1 gives the constant 2,52399025.
  // The real part 1,2345 lies exactly halfway at four digits and must become 1,235 in both modes.
  CheckRows(
      {
          {{"1", "-4", "5", "-2"},
           {"x^3 - 4 x^2 + 5 x - 2 = 0", dutch(Message::OneRealTwoComplex), "x1 = 2",
            "x2,3 = 1 +/- i * 4,599E-10", ""},
           {"x^3 - 4 x^2 + 5 x - 2 = 0", dutch(Message::OneSeparateTwoIdentical), "x1 = 2",
            "x2 = x3 = 1", ""}},
          // (x - 1.2345)^2 + 1: the real part on a tie.
          {{"1", "-2,469", "2,52399025"},
           {"x^2 - 2,469 x + 2,524 = 0", dutch(Message::TwoComplex), "x1,2 = 1,235 +/- i * 1", ""},
           {"x^2 - 2,469 x + 2,524 = 0", dutch(Message::TwoComplex), "x1,2 = 1,235 +/- i * 1", ""}},
      },
      4, dutchComma);
  // With the comma chosen, a point is not taken as a second separator: the line is refused.
  EXPECT_EQ(SolveLine({"1", "-2.5", "1"}, true, 4, dutchComma).result.outcome,
            RequestOutcome::InputError);
}

TEST_F(BothModes, TiesAtSeveralPrecisions) {
  // Exact halves go away from zero, on both sides: 1.2345 gives 1.235 and -1.2345 gives -1.235,
  // and 1/8 = 0.125 gives 0.13, where rounding to even would give 1.234 and 0.12. For 99995 the
  // carry runs through all the digits and ends in 1E5. The last two rows have the same digits on
  // either side of the change to an exponent.
  const struct {
    std::vector<std::string> texts;
    int digits;
    const char* line;
  } rows[] = {
      {{"0", "1", "-1.2345"}, 4, "x = 1.235"},
      {{"0", "1", "1.2345"}, 4, "x = -1.235"},
      {{"0", "8", "-1"}, 2, "x = 0.13"},
      {{"0", "1", "-1.15"}, 2, "x = 1.2"},
      {{"0", "1", "-99995"}, 4, "x = 1E5"},
      {{"0", "1", "-1.000000000000000005"}, 18, "x = 1.00000000000000001"},
      {{"0", "1", "-0.000123455"}, 5, "x = 0.00012346"},
      {{"0", "1", "-0.0000123455"}, 5, "x = 1.2346E-5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(SolveLine(row.texts, true, row.digits).lines.at(2), row.line);
  }
}

}  // namespace
}  // namespace zandrix

namespace zandrix {
namespace {

// A coefficient text from the whole range the reader accepts: zeros, the largest value,
// texts far below the 80-bit range, small integers, and a few digits at any exponent.
std::string ExtremeText(std::uint64_t& state) {
  // Steps the caller's state, so repeated calls walk through one fixed sequence; the
  // multiplication wraps modulo 2^64, which is defined for unsigned numbers. The low 16 bits are
  // dropped because in such a generator the lowest bits repeat after very few steps.
  state = state * 6364136223846793005ull + 1442695040888963407ull;
  const std::uint64_t bits = state >> 16;
  const std::string sign = (bits & 1) ? "-" : "";
  // Bit 0 gave the sign and the next three bits choose the kind. Four of the eight values reach
  // the default, so about half of the texts have digits with a wide-ranging exponent.
  switch ((bits >> 1) % 8) {
    case 0:
      return "0";
    case 1:
      return sign + "1.18973149535723176502E4932";
    case 2:
      return sign + "1E-4999";
    case 3:
      return sign + std::to_string((bits >> 5) % 19 + 1);
    default:
      // The digits run from 1 to 99999 and the exponent from -4999 to 4925, so the largest text,
      // 99999E4925, stays below the limit of 1.18973E4932. The remainder is cast to int before
      // 4999 is taken off; as an unsigned number it would wrap instead of going negative.
      return sign + std::to_string((bits >> 5) % 99999 + 1) + "E" +
             std::to_string(static_cast<int>((bits >> 25) % 9925) - 4999);
  }
}

TEST(ExactExtremes, EveryLineThatReadsGivesACompleteBlock) {
  // A fixed start makes every run solve the same 400 sets of texts, so a failure can be repeated.
  // Each set is solved at two precisions and as both degrees, which makes 1600 blocks.
  std::uint64_t state = 4242;
  for (int n = 0; n < 400; ++n) {
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i) texts.push_back(ExtremeText(state));
    SCOPED_TRACE(texts[0] + " " + texts[1] + " " + texts[2] + " " + texts[3]);
    for (const int digits : {4, 18}) {
      for (const std::size_t count : {3u, 4u}) {
        // The quadratic takes the first three of the same four texts, so the text that leads the
        // cubic also leads the quadratic.
        const Blocks b = SolveLine({texts.begin(), texts.begin() + count}, true, digits);
        ASSERT_EQ(b.result.outcome, RequestOutcome::Solved);
        // The shortest block is an equation, a statement such as the identity, and the empty line;
        // the longest has a heading and three roots in between, which makes 6. This has to be an
        // ASSERT, because front() and back() below need a line to look at.
        ASSERT_GE(b.lines.size(), 3u);
        EXPECT_LE(b.lines.size(), 6u);
        EXPECT_TRUE(b.lines.front().ends_with("= 0")) << b.lines.front();
        EXPECT_EQ(b.lines.back(), "");
        // However large or small a root is, it must be written in digits and an exponent, not as
        // an infinity or an undefined number.
        for (const std::string& line : b.lines) {
          EXPECT_EQ(line.find("INF"), std::string::npos) << line;
          EXPECT_EQ(line.find("NAN"), std::string::npos) << line;
        }
      }
    }
  }
}

// The block with exact forms: a form after the numbers that are not exact, nothing after
// those that are, the same forms in both languages and with either separator.
Lines SolveWithForms(const std::vector<std::string>& texts, const TextStyle& style,
                     LongIntegers longIntegers = LongIntegers::Whole) {
  std::array<TextField, 4> fields;
  std::array<CoefficientField*, 4> pointers{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    fields[i].SetText(texts[i]);
    pointers[i] = &fields[i];
  }
  const FixedPrecision precision(4);
  const std::optional<ExactProblem> problem = ReadExactProblem(
      std::span(pointers.data(), texts.size()), precision, style.decimalSeparator, WithForms::Yes);
  // A refused line comes back as this one text. It equals no expected block, so the comparison in
  // the test fails and shows why.
  if (!problem)
    return {"does not read"};
  const ExactCancel never{false};
  RecordingTranscript transcript;
  // Shortening is asked of the writer alone; the problem is read and solved the same way for
  // either choice.
  WriteExactBlock(*problem, *SolveExactProblem(*problem, never), transcript, style, longIntegers);
  return transcript.lines;
}

TEST(ExactForms, WholeBlocksInBothLanguagesAndWithTheComma) {
  struct Case {
    std::vector<std::string> texts;
    TextStyle style;
    Lines expected;
  };
  const auto text = [](Message id, Language language) {
    return std::string(MessageText(id, language));
  };
  // For 1, -3, 1 the discriminant is 9 - 4 = 5, hence (3 +/- sqrt(5))/2. For 2, -3, -2 it is 25,
  // and the roots 2 and -0.5 are exact as printed, so no form follows. In x^2 + x + 1 the real
  // part -0,5 is exact but 0,866 is not, and then the form gives both parts. In 3 x^3 - x^2 the
  // form belongs to 1/3 only, as the double root 0 is exact.
  const Case cases[] = {
      {{"1", "-3", "1"},
       {},
       {"x^2 - 3 x + 1 = 0", text(Message::TwoSeparate, Language::English),
        "x1 = 2.618 = (3 + sqrt(5))/2", "x2 = 0.382 = (3 - sqrt(5))/2", ""}},
      {{"1", "-3", "1"},
       {Language::Dutch, ','},
       {"x^2 - 3 x + 1 = 0", text(Message::TwoSeparate, Language::Dutch),
        "x1 = 2,618 = (3 + sqrt(5))/2", "x2 = 0,382 = (3 - sqrt(5))/2", ""}},
      {{"1", "1", "1"},
       {Language::Dutch, ','},
       {"x^2 + x + 1 = 0", text(Message::TwoComplex, Language::Dutch),
        "x1,2 = -0,5 +/- i * 0,866 = -1/2 +/- i * sqrt(3)/2", ""}},
      {{"2", "-3", "-2"},
       {},
       {"2 x^2 - 3 x - 2 = 0", text(Message::TwoSeparate, Language::English), "x1 = 2", "x2 = -0.5",
        ""}},
      {{"0,5", "-1", "-1"},
       {Language::English, ','},
       {"0,5 x^2 - x - 1 = 0", text(Message::TwoSeparate, Language::English),
        "x1 = 2,732 = 1 + sqrt(3)", "x2 = -0,7321 = 1 - sqrt(3)", ""}},
      {{"3", "-1", "0", "0"},
       {},
       {"3 x^3 - x^2 = 0", text(Message::OneSeparateTwoIdentical, Language::English),
        "x1 = 0.3333 = 1/3", "x2 = x3 = 0", ""}},
      {{"1", "0", "0", "-2"},
       {Language::Dutch, '.'},
       {"x^3 - 2 = 0", text(Message::OneRealTwoComplex, Language::Dutch), "x1 = 1.26 = cbrt(2)",
        "x2,3 = -0.63 +/- i * 1.091 = -cbrt(2)/2 +/- i * sqrt(3)*cbrt(2)/2", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.front() + " " + c.texts[1]);
    EXPECT_EQ(SolveWithForms(c.texts, c.style), c.expected);
  }
}

// Shortened, as the window asks, an integer of a form with more than 1000 digits keeps its first
// and last 20 around the count left out, in the block's language; up to 1000 it stays whole, as
// every integer does for the companion.
TEST(ExactForms, LongIntegersShortenedOnlyWhenAskedAndAboveAThousandDigits) {
  const std::string zeros19(19, '0');
  const std::string zeros20(20, '0');
  // 10^999 has 1000 digits and 10^1000 has 1001, the two sides of the limit.
  const std::string whole1000 = "1" + std::string(999, '0');
  const std::string whole1001 = "1" + std::string(1000, '0');
  struct Case {
    std::string c;
    TextStyle style;
    LongIntegers longIntegers;
    std::string x1;
    std::string x2;
  };
  // The equation is x^2 + c = 0. For -2E1998 the root is 10^999 * sqrt(2), whose integer has 1000
  // digits and stays whole although shortening is asked for. For -2E2000 the integer is 10^1000
  // with 1001 digits: the first 20 are a 1 and 19 zeros, the last 20 are zeros, and 1001 - 40 =
  // 961 are left out.
  const Case cases[] = {
      {"-2E1998",
       {},
       LongIntegers::Shortened,
       "x1 = 1.414E999 = " + whole1000 + "*sqrt(2)",
       "x2 = -1.414E999 = -" + whole1000 + "*sqrt(2)"},
      {"-2E2000",
       {},
       LongIntegers::Whole,
       "x1 = 1.414E1000 = " + whole1001 + "*sqrt(2)",
       "x2 = -1.414E1000 = -" + whole1001 + "*sqrt(2)"},
      {"-2E2000",
       {},
       LongIntegers::Shortened,
       "x1 = 1.414E1000 = 1" + zeros19 + "...(961 digits left out)..." + zeros20 + "*sqrt(2)",
       "x2 = -1.414E1000 = -1" + zeros19 + "...(961 digits left out)..." + zeros20 + "*sqrt(2)"},
      {"-2E2000",
       {Language::Dutch, ','},
       LongIntegers::Shortened,
       "x1 = 1,414E1000 = 1" + zeros19 + "...(961 cijfers weggelaten)..." + zeros20 + "*sqrt(2)",
       "x2 = -1,414E1000 = -1" + zeros19 + "...(961 cijfers weggelaten)..." + zeros20 + "*sqrt(2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c);
    const Lines lines = SolveWithForms({"1", "0", c.c}, c.style, c.longIntegers);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[2], c.x1);
    EXPECT_EQ(lines[3], c.x2);
  }
}

}  // namespace
}  // namespace zandrix
