/*
 * Checks how a row of texts, highest power first, becomes coefficients indexed by power.
 * ReadCoefficients works on field objects: it first writes "0" into the empty ones, then reads in
 * order until one fails. ReadCoefficientTexts and ReadExactCoefficientTexts take plain texts, and
 * the tests run them on the same rows to hold them to the same verdict, reason and field.
 * FakeField plays the input field in memory and records whether its text was altered.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "CoefficientFields.h"

namespace zandrix {
namespace {

class FakeField final : public CoefficientField {
 public:
  explicit FakeField(std::string text) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override {
    // Storing the text a field already holds is not counted, so changes tells how often the
    // content really became different.
    if (text != text_)
      ++changes;
    text_ = text;
  }
  int changes = 0;

 private:
  std::string text_;
};

// Untouched entries keep this value, which no field text produces.
constexpr long double kUnread = -777;

struct RequestRow {
  const char* name;
  std::vector<std::string> texts;  // highest power first
  bool reads;
  std::vector<std::string> textsAfter;
  // Text k of n belongs to power n - 1 - k. Three texts therefore fill indices 2, 1 and 0 and
  // leave index 3 at kUnread; four fill all of them.
  std::vector<long double> set;  // indices 0..3 afterwards
};

TEST(ReadCoefficients, FillsEmptyFieldsThenReadsUntilTheFirstFailure) {
  const RequestRow rows[] = {
      {"all three empty", {"", "", ""}, true, {"0", "0", "0"}, {0, 0, 0, kUnread}},
      {"all four empty", {"", "", "", ""}, true, {"0", "0", "0", "0"}, {0, 0, 0, 0}},
      {"quadratic into indices 2, 1, 0",
       {"1", " -3 ", "2e0"},
       true,
       {"1", " -3 ", "2e0"},
       {2, -3, 1, kUnread}},
      {"cubic into indices 3..0", {"4", "3", "2", "1"}, true, {"4", "3", "2", "1"}, {1, 2, 3, 4}},
      // The empty c is filled before b fails, and nothing after b is read.
      {"abc in b, c empty",
       {"1", "abc", ""},
       false,
       {"1", "abc", "0"},
       {kUnread, kUnread, 1, kUnread}},
      {"a fails, the rest stays unread",
       {"x", "2", "3"},
       false,
       {"x", "2", "3"},
       {kUnread, kUnread, kUnread, kUnread}},
      // Blanks are not empty: the field keeps them and fails to read.
      {"blanks only", {"1", "  ", "2"}, false, {"1", "  ", "2"}, {kUnread, kUnread, 1, kUnread}},
      {"last field fails",
       {"1", "2", "3", "4,5"},
       false,
       {"1", "2", "3", "4,5"},
       {kUnread, 3, 2, 1}},
  };
  for (const RequestRow& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<FakeField> fields;
    for (const std::string& text : row.texts) fields.emplace_back(text);
    // The pointers are taken in a second pass, once all fields exist. Growing the vector can move
    // its elements, and pointers taken during the first loop would then dangle.
    std::vector<CoefficientField*> pointers;
    for (FakeField& field : fields) pointers.push_back(&field);
    Coefficients set;
    for (int i = 0; i < 4; ++i) set[i] = kUnread;

    EXPECT_EQ(static_cast<bool>(ReadCoefficients(pointers, '.', set)), row.reads);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      EXPECT_EQ(fields[i].Text(), row.textsAfter[i]) << i;
      // Only an empty field is given a new text.
      EXPECT_EQ(fields[i].changes, row.texts[i].empty() ? 1 : 0) << i;
    }
    // A failed read is not rolled back: with "1", "2", "3", "4,5" the first three values stay at
    // indices 3, 2 and 1, and only index 0 is unread. Callers cannot take the set as unchanged
    // after a failure.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(set[i], row.set[static_cast<std::size_t>(i)]) << i;
  }
}

TEST(ReadCoefficients, ReadsUnderTheSeparatorItIsGiven) {
  // The lone separator in c is a number too and reads as zero, though it is not an empty field.
  FakeField a("1,5"), b("-0,25"), c(",");
  CoefficientField* fields[] = {&a, &b, &c};
  Coefficients set;
  EXPECT_TRUE(ReadCoefficients(fields, ',', set));
  EXPECT_EQ(set[2], 1.5L);
  EXPECT_EQ(set[1], -0.25L);
  EXPECT_EQ(set[0], 0.0L);
  // The same fields now fail at the first one, since "1,5" does not read under a point.
  EXPECT_FALSE(ReadCoefficients(fields, '.', set));
}

// The companion reads its line's fields as texts, without fields to fill: an empty text still
// counts as "0", blanks still fail, and both modes accept the same texts.
TEST(ReadCoefficientTexts, EmptyCountsAsZeroInBothModes) {
  const struct {
    std::vector<std::string_view> texts;
    bool reads;
  } rows[] = {
      {{"", "", ""}, true},   {{"2", "", "-1,5"}, true},   {{"1", " ", "1"}, false},
      {{"", "x", ""}, false}, {{"1", "2", "3", ""}, true},
  };
  for (const auto& row : rows) {
    Coefficients set;
    std::array<ExactDecimal, 4> exact{};
    std::array<ExactDecimal, 4> denominators{};
    EXPECT_EQ(static_cast<bool>(ReadCoefficientTexts(row.texts, ',', set)), row.reads);
    EXPECT_EQ(static_cast<bool>(ReadExactCoefficientTexts(row.texts, ',', exact, denominators)),
              row.reads);
    // After a refusal the contents of the results are left unchecked; the rows only fix the
    // verdict.
    if (!row.reads)
      continue;
    for (std::size_t k = 0; k < row.texts.size(); ++k) {
      // The first text has the highest power: with four texts, k = 0 gives power 3 and k = 3 gives
      // power 0.
      const int power = static_cast<int>(row.texts.size() - 1 - k);
      if (row.texts[k].empty()) {
        EXPECT_EQ(set[power], 0.0L) << k;
        EXPECT_TRUE(exact[static_cast<std::size_t>(power)].IsZero()) << k;
      }
    }
  }
  Coefficients set;
  ASSERT_TRUE(ReadCoefficientTexts(std::vector<std::string_view>{"2", "", "-1,5"}, ',', set));
  EXPECT_EQ(set[2], 2.0L);
  EXPECT_EQ(set[0], -1.5L);
}

// A refused set names its first refused field, counted from the first text given, and why;
// both modes agree. Fractions read into the power their field stands for.
TEST(ReadCoefficientTexts, NamesTheFirstRefusedFieldAndWhy) {
  // Position decides, not the kind of refusal: "x" before "1/0" reports NotANumber at field 0, and
  // "1/0" before "x" reports DivisionByZero at field 0.
  const struct {
    std::vector<std::string_view> texts;
    TextRefusal refusal;
    std::size_t field;
  } rows[] = {
      {{"1/3", "-1", "2/3"}, TextRefusal::None, 0},
      {{"1", "1/0", "2"}, TextRefusal::DivisionByZero, 1},
      {{"1", "2", "3", "0/0"}, TextRefusal::DivisionByZero, 3},
      {{"x", "1/0", "2"}, TextRefusal::NotANumber, 0},
      {{"1/0", "x", "2"}, TextRefusal::DivisionByZero, 0},
      {{"1", "2", "1 /3"}, TextRefusal::NotANumber, 2},
  };
  for (const auto& row : rows) {
    // Indexing is valid for the successful row as well, whose field is 0 and serves only as a
    // label here.
    SCOPED_TRACE(std::string(row.texts[row.field]));
    Coefficients set;
    std::array<ExactDecimal, 4> exact{};
    std::array<ExactDecimal, 4> denominators{};
    for (const FieldsReading reading :
         {ReadCoefficientTexts(row.texts, ',', set),
          ReadExactCoefficientTexts(row.texts, ',', exact, denominators)}) {
      EXPECT_EQ(reading.refusal, row.refusal);
      // The field index is compared only after a refusal; for a set that reads, the test makes no
      // demand on it.
      if (!reading)
        EXPECT_EQ(reading.field, row.field);
    }
  }
  Coefficients set;
  std::array<ExactDecimal, 4> exact{};
  std::array<ExactDecimal, 4> denominators{};
  // Chosen so that the quotients, 0.25 and 0.5, are exact in binary and can be compared with
  // equality.
  const std::vector<std::string_view> texts{"1/4", "-1,5/-3", "7"};
  ASSERT_TRUE(ReadCoefficientTexts(texts, ',', set));
  EXPECT_EQ(set[2], 0.25L);
  EXPECT_EQ(set[1], 0.5L);
  EXPECT_EQ(set[0], 7.0L);
  ASSERT_TRUE(ReadExactCoefficientTexts(texts, ',', exact, denominators));
  EXPECT_EQ(exact[2], (ExactDecimal{false, "1", 1}));
  EXPECT_EQ(denominators[2], (ExactDecimal{false, "4", 1}));
  // The digits stand behind a decimal point and are scaled by the exponent: "15" with 1 is 0.15
  // times 10, or 1.5. Both minus signs are kept in exact mode, whereas the quotient above is
  // simply 0.5.
  EXPECT_EQ(exact[1], (ExactDecimal{true, "15", 1}));
  EXPECT_EQ(denominators[1], (ExactDecimal{true, "3", 1}));
  EXPECT_EQ(exact[0], (ExactDecimal{false, "7", 1}));
  // A zero denominator marks a text without a slash. It cannot be mistaken for a typed one,
  // because a fraction over zero is refused.
  EXPECT_TRUE(denominators[0].IsZero());
  EXPECT_EQ(MessageOfRefusal(TextRefusal::DivisionByZero), Message::ZeroDenominator);
  EXPECT_EQ(MessageOfRefusal(TextRefusal::NotANumber), Message::InputError);
}

TEST(ReadCoefficients, KeepsTheSignOfATypedMinusZero) {
  FakeField a("1"), b("-0"), c("-4");
  CoefficientField* fields[] = {&a, &b, &c};
  Coefficients set;
  ASSERT_TRUE(ReadCoefficients(fields, '.', set));
  // The equality below holds for either zero, so only the sign bit shows that the minus typed in b
  // reached the set.
  EXPECT_TRUE(std::signbit(set[1]));
  EXPECT_EQ(set[1], 0.0L);
}

}  // namespace
}  // namespace zandrix
