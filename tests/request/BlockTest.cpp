#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Coefficients.h"
#include "MessageTexts.h"
#include "Precision.h"
#include "RecordingTranscript.h"
#include "SolveRequest.h"
#include "TextStyle.h"

namespace zandrix {
namespace {

using testing::RecordingTranscript;
using Lines = std::vector<std::string>;

// Solves one set at the default 4 digits, in English with "." unless a test changes the style,
// and keeps the block it writes.
class SolverBlock : public ::testing::Test {
 protected:
  Lines Quadratic2(long double a, long double b, long double c, Fault expected = Fault::None) {
    Coefficients set;
    set[2] = a;
    set[1] = b;
    set[0] = c;
    RecordingTranscript transcript;
    EXPECT_EQ(Quadratic(set, transcript, precision_, style_), expected);
    return transcript.lines;
  }

  Lines Cubic3(long double a, long double b, long double c, long double d,
               Fault expected = Fault::None) {
    Coefficients set;
    set[3] = a;
    set[2] = b;
    set[1] = c;
    set[0] = d;
    RecordingTranscript transcript;
    EXPECT_EQ(Cubic(set, transcript, precision_, style_), expected);
    return transcript.lines;
  }

  FixedPrecision precision_{4};
  TextStyle style_;
};

struct QuadraticRow {
  long double a, b, c;
  Lines block;
};

TEST_F(SolverBlock, QuadraticWorkedExamples) {
  const QuadraticRow rows[] = {
      {1, -3, 2, {"x^2 - 3 x + 2 = 0", "Two separate real roots:", "x1 = 2", "x2 = 1", ""}},
      {1, 3, 2, {"x^2 + 3 x + 2 = 0", "Two separate real roots:", "x1 = -2", "x2 = -1", ""}},
      // b = 0 and b = -0 both take the positive square root.
      {1, 0, -4, {"x^2 - 4 = 0", "Two separate real roots:", "x1 = -2", "x2 = 2", ""}},
      {1, -0.0L, -4, {"x^2 - 4 = 0", "Two separate real roots:", "x1 = -2", "x2 = 2", ""}},
      {1, -2, 1, {"x^2 - 2 x + 1 = 0", "Two identical real roots:", "x1 = x2 = 1", ""}},
      {1, 0, 0, {"x^2 = 0", "Two identical real roots:", "x1 = x2 = 0", ""}},
      {1, 2, 5, {"x^2 + 2 x + 5 = 0", "Two conjungate complex roots:", "x1,2 = -1 +/- i * 2", ""}},
      // The imaginary part carries the sign of a.
      {-1,
       -2,
       -5,
       {"-1 x^2 - 2 x - 5 = 0", "Two conjungate complex roots:", "x1,2 = -1 +/- i * -2", ""}},
      {0, 2, -4, {"2 x - 4 = 0", "One single root:", "x = 2", ""}},
      {0, 2, 0, {"2 x = 0", "One single root:", "x = 0", ""}},
      {0, 0, 5, {"5 = 0", "False equation : no solution", ""}},
      {0, 0, 0, {"0 = 0", "Identity : holds for any x", ""}},
      // A zero a never reaches the discriminant, so a huge b does not overflow.
      {0, 1e4000L, 0, {"1E4000 x = 0", "One single root:", "x = 0", ""}},
      // Roots near 1e20 and 1 both come out to full precision from the stable formula.
      {1,
       -1e20L,
       1e20L,
       {"x^2 - 1E20 x + 1E20 = 0", "Two separate real roots:", "x1 = 1E20", "x2 = 1", ""}},
  };
  for (const QuadraticRow& row : rows) {
    SCOPED_TRACE(row.block.front());
    EXPECT_EQ(Quadratic2(row.a, row.b, row.c), row.block);
  }
}

struct CubicRow {
  long double a, b, c, d;
  Lines block;
};

TEST_F(SolverBlock, CubicWorkedExamples) {
  const char* kOneComplex = "One real and two conjungate complex roots:";
  const CubicRow rows[] = {
      // A zero cube coefficient gives the quadratic solver's whole block.
      {0, 1, -3, 2, {"x^2 - 3 x + 2 = 0", "Two separate real roots:", "x1 = 2", "x2 = 1", ""}},
      {0, 0, 0, 0, {"0 = 0", "Identity : holds for any x", ""}},
      {-0.0L, 0, 2, -4, {"2 x - 4 = 0", "One single root:", "x = 2", ""}},
      {1, 0, 0, 0, {"x^3 = 0", "Three identical real roots:", "x1 = x2 = x3 = 0", ""}},
      // Three times the one-third constant rounds to exactly 1, so D and r are exactly zero.
      {1,
       3,
       3,
       1,
       {"x^3 + 3 x^2 + 3 x + 1 = 0", "Three identical real roots:", "x1 = x2 = x3 = -1", ""}},
      {1,
       0,
       -3,
       2,
       {"x^3 - 3 x + 2 = 0", "One separate and two identical real roots:", "x1 = -2", "x2 = x3 = 1",
        ""}},
      {1, 0, 0, -1, {"x^3 - 1 = 0", kOneComplex, "x1 = 1", "x2,3 = -0.5 +/- i * 0.866", ""}},
      {1, 0, 0, 8, {"x^3 + 8 = 0", kOneComplex, "x1 = -2", "x2,3 = 1 +/- i * 1.732", ""}},
      // The trigonometric roots in the order of their angles, not sorted.
      {1,
       -6,
       11,
       -6,
       {"x^3 - 6 x^2 + 11 x - 6 = 0", "Three separate real roots:", "x1 = 1", "x2 = 3", "x3 = 2",
        ""}},
      // D comes out as a tiny positive number: the double root 1 is not recognised.
      {1,
       -4,
       5,
       -2,
       {"x^3 - 4 x^2 + 5 x - 2 = 0", kOneComplex, "x1 = 2", "x2,3 = 1 +/- i * 4.599E-10", ""}},
  };
  for (const CubicRow& row : rows) {
    SCOPED_TRACE(row.block.front());
    EXPECT_EQ(Cubic3(row.a, row.b, row.c, row.d), row.block);
  }
}

TEST_F(SolverBlock, CubicWithZeroRealPartKeepsItUnrounded) {
  // (x - 1)(x^2 + 1): the real part of the pair is zero up to rounding and is printed as
  // computed, not snapped to 0.
  const Lines block = Cubic3(1, -1, 1, -1);
  ASSERT_EQ(block.size(), 5u);
  EXPECT_EQ(block[0], "x^3 - x^2 + x - 1 = 0");
  EXPECT_EQ(block[1], "One real and two conjungate complex roots:");
  EXPECT_EQ(block[2], "x1 = 1");
  EXPECT_TRUE(block[3].starts_with("x2,3 = ")) << block[3];
  EXPECT_TRUE(block[3].ends_with(" +/- i * 1")) << block[3];
  EXPECT_EQ(block[4], "");
}

TEST_F(SolverBlock, PowerOfTwoScalingLeavesTheRootLinesAlone) {
  const long double sets[][4] = {{1, -1, 1, -1}, {1, -6, 11, -6}, {1, -4, 5, -2}, {3, 1, 4, 1}};
  for (const auto& s : sets) {
    const Lines plain = Cubic3(s[0], s[1], s[2], s[3]);
    for (long double scale : {2.0L, 0.25L, 0x1p1000L, 0x1p-1000L}) {
      SCOPED_TRACE(plain.front() + " scaled by 2^" +
                   std::to_string(static_cast<int>(std::log2(scale))));
      const Lines scaled = Cubic3(s[0] * scale, s[1] * scale, s[2] * scale, s[3] * scale);
      ASSERT_EQ(scaled.size(), plain.size());
      EXPECT_EQ(Lines(scaled.begin() + 1, scaled.end()), Lines(plain.begin() + 1, plain.end()));
    }
  }
}

struct FaultRow {
  const char* name;
  int degree;
  long double a, b, c, d;
  Fault fault;
  Lines kept;  // the lines that stay before the faulting operation
};

TEST_F(SolverBlock, FaultStopsTheBlockAtTheFaultingOperation) {
  const FaultRow rows[] = {
      {"b squared overflows", 2, 1, 1e4000L, 0, 0, Fault::Overflow, {"x^2 + 1E4000 x = 0"}},
      {"x1 underflows to zero, x2 divides zero by zero",
       2,
       1e4000L,
       1e-2000L,
       0,
       0,
       Fault::InvalidOperation,
       {"1E4000 x^2 + 1E-2000 x = 0", "Two separate real roots:", "x1 = 0"}},
      // x1 is computed before the classification line is written.
      {"x1 overflows", 2, 1e-4000L, 1e1000L, 0, 0, Fault::Overflow, {"1E-4000 x^2 + 1E1000 x = 0"}},
      {"single root overflows after its classification",
       2,
       0,
       1e-4000L,
       1e4000L,
       0,
       Fault::Overflow,
       {"1E-4000 x + 1E4000 = 0", "One single root:"}},
      {"cube of q overflows", 3, 1, 0, 3e1700L, 0, Fault::Overflow, {"x^3 + 3E1700 x = 0"}},
      // The first fault decides the kind: a * 4 overflows before infinity times zero would
      // be an invalid operation.
      {"a times 4 overflows before the zero c",
       2,
       1e4932L,
       1,
       0,
       0,
       Fault::Overflow,
       {"1E4932 x^2 + x = 0"}},
      // D becomes minus infinity, which would otherwise pass for a negative discriminant.
      {"cube of a large negative q overflows",
       3,
       1,
       0,
       -3e1700L,
       0,
       Fault::Overflow,
       {"x^3 - 3E1700 x = 0"}},
      {"tiny leading coefficient overflows the shift",
       3,
       1e-4000L,
       1,
       1,
       1,
       Fault::Overflow,
       {"1E-4000 x^3 + x^2 + x + 1 = 0"}},
      // (5x - 3)^2 (6x - 19) / 1 and its mirror: rounding puts the arc cosine's argument just
      // beyond 1 and just beyond -1.
      {"arc cosine just beyond 1",
       3,
       150,
       295,
       -516,
       171,
       Fault::InvalidOperation,
       {"150 x^3 + 295 x^2 - 516 x + 171 = 0", "Three separate real roots:"}},
      {"arc cosine just beyond -1",
       3,
       150,
       -295,
       -516,
       -171,
       Fault::InvalidOperation,
       {"150 x^3 - 295 x^2 - 516 x - 171 = 0", "Three separate real roots:"}},
  };
  for (const FaultRow& row : rows) {
    SCOPED_TRACE(row.name);
    const Lines block = row.degree == 2 ? Quadratic2(row.a, row.b, row.c, row.fault)
                                        : Cubic3(row.a, row.b, row.c, row.d, row.fault);
    EXPECT_EQ(block, row.kept);
  }
}

TEST_F(SolverBlock, NextBlockFollowsAFaultedOneDirectly) {
  Coefficients faulty, fine;
  faulty[2] = 1;
  faulty[1] = 1e4000L;
  fine[2] = 1;
  fine[1] = -3;
  fine[0] = 2;
  RecordingTranscript transcript;
  EXPECT_EQ(Quadratic(faulty, transcript, precision_, style_), Fault::Overflow);
  EXPECT_EQ(Quadratic(fine, transcript, precision_, style_), Fault::None);
  const Lines expected{"x^2 + 1E4000 x = 0",
                       "x^2 - 3 x + 2 = 0",
                       "Two separate real roots:",
                       "x1 = 2",
                       "x2 = 1",
                       ""};
  EXPECT_EQ(transcript.lines, expected);
}

TEST_F(SolverBlock, TextsFollowTheLanguageAndSeparatorOfTheStyle) {
  style_.language = Language::Dutch;
  EXPECT_EQ(Quadratic2(1, -3, 2), (Lines{"x^2 - 3 x + 2 = 0", "Twee verschillende reele wortels",
                                         "x1 = 2", "x2 = 1", ""}));
  EXPECT_EQ(Quadratic2(0, 0, 0), (Lines{"0 = 0", "Identiteit : geldig voor elke x", ""}));
  EXPECT_EQ(Cubic3(1, -6, 11, -6)[1], "Drie verschillende reele wortels");
  EXPECT_EQ(Cubic3(1, 0, 0, 8)[1], "Een reele en twee toegevoegd complexe wortels:");
  style_.decimalSeparator = ',';
  EXPECT_EQ(Cubic3(1, 0, 0, -1),
            (Lines{"x^3 - 1 = 0", "Een reele en twee toegevoegd complexe wortels:", "x1 = 1",
                   "x2,3 = -0,5 +/- i * 0,866", ""}));
  style_.language = Language::English;
  EXPECT_EQ(Quadratic2(0, 0, 5)[1], "False equation : no solution");
}

// Two callers on one thread, each with a style of its own, take turns: every block keeps the
// language and separator of the caller that wrote it, whatever the other wrote in between.
TEST_F(SolverBlock, CallersTakingTurnsEachWriteInTheirOwnStyle) {
  const TextStyle dutchComma{Language::Dutch, ','};
  const TextStyle englishDot{Language::English, '.'};
  Coefficients set;
  set[3] = 1;
  set[0] = -1;  // x^3 - 1 = 0
  RecordingTranscript dutch, english;
  for (int turn = 0; turn < 2; ++turn) {
    EXPECT_EQ(Cubic(set, dutch, precision_, dutchComma), Fault::None);
    EXPECT_EQ(Cubic(set, english, precision_, englishDot), Fault::None);
  }
  const Lines dutchBlock{"x^3 - 1 = 0", "Een reele en twee toegevoegd complexe wortels:", "x1 = 1",
                         "x2,3 = -0,5 +/- i * 0,866", ""};
  const Lines englishBlock{"x^3 - 1 = 0", "One real and two conjungate complex roots:", "x1 = 1",
                           "x2,3 = -0.5 +/- i * 0.866", ""};
  Lines twoDutch = dutchBlock, twoEnglish = englishBlock;
  twoDutch.insert(twoDutch.end(), dutchBlock.begin(), dutchBlock.end());
  twoEnglish.insert(twoEnglish.end(), englishBlock.begin(), englishBlock.end());
  EXPECT_EQ(dutch.lines, twoDutch);
  EXPECT_EQ(english.lines, twoEnglish);
}

TEST_F(SolverBlock, NumbersUseThePrecisionOfTheRequest) {
  precision_ = FixedPrecision(18);
  EXPECT_EQ(Quadratic2(3, -1, 0), (Lines{"3 x^2 - x = 0", "Two separate real roots:",
                                         "x1 = 0.333333333333333333", "x2 = 0", ""}));
  precision_ = FixedPrecision(40);  // brought into range by the formatter
  EXPECT_EQ(Quadratic2(3, -2, 0)[2], "x1 = 0.666666666666666667");
}

}  // namespace
}  // namespace zandrix
