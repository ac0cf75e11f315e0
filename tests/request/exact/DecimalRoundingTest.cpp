// The rounding cells that the filtered path proves roots into: each cell's ends are the ties
// between neighbouring P-digit numbers, one cell's upper end is the next one's lower end (also
// across a power of ten, where the grid below is ten times finer), and a tie rounds away from
// zero, into the cell of larger magnitude.
#include <gtest/gtest.h>

#include <random>

#include "DecimalRounding.h"
#include "SlowReference.h"

namespace zandrix {
namespace {

mpq_class ValueOfPoint(const exact::Point& p) {
  mpz_class num, den;
  fmpz_get_mpz(num.get_mpz_t(), p.numerator.get());
  fmpz_get_mpz(den.get_mpz_t(), p.denominator.get());
  return mpq_class(num, den);
}

exact::Point PointOf(const mpq_class& x) {
  exact::Point p;
  fmpz_set_mpz(p.numerator.get(), x.get_num_mpz_t());
  fmpz_set_mpz(p.denominator.get(), x.get_den_mpz_t());
  return p;
}

RoundedDecimal Round(const mpq_class& x, int precision) {
  const exact::Point p = PointOf(x);
  return exact::RoundQuotient(p.numerator.get(), p.denominator.get(), precision);
}

TEST(RoundingCells, EndsMeetAndTiesRoundAwayFromZero) {
  std::mt19937_64 random(3);
  for (int precision = 2; precision <= 18; ++precision) {
    const auto first = static_cast<std::uint64_t>(testing::PowerOfTen(precision - 1).get_d());
    const std::uint64_t last = first * 10 - 1;
    for (int k = 0; k < 40; ++k) {
      // The decade edges, where the grid changes, and random cells.
      const std::uint64_t n =
          k == 0   ? first
          : k == 1 ? last
          : k == 2 ? first + 1
                   : std::uniform_int_distribution<std::uint64_t>(first, last)(random);
      const exact::Cell cell{k % 2 == 1, n,
                             std::uniform_int_distribution<std::int64_t>(-30, 30)(random)};
      SCOPED_TRACE("P " + std::to_string(precision) + " n " + std::to_string(n) + " e " +
                   std::to_string(cell.e) + (cell.negative ? " negative" : ""));
      exact::Point low, high, nextLow;
      exact::CellEnd(cell, precision, false, low);
      exact::CellEnd(cell, precision, true, high);
      const exact::Cell next = exact::NeighbourCell(cell, 1, precision);
      exact::CellEnd(next, precision, false, nextLow);
      const mpq_class lo = ValueOfPoint(low), hi = ValueOfPoint(high);
      ASSERT_LT(lo, hi);
      EXPECT_EQ(ValueOfPoint(nextLow), hi);
      EXPECT_EQ(exact::NeighbourCell(next, -1, precision), cell);

      const RoundedDecimal value = exact::CellValue(cell, precision);
      // Inside, the cell's value; at each end the end of larger magnitude belongs elsewhere.
      EXPECT_EQ(Round((lo + hi) / 2, precision), value);
      EXPECT_EQ(testing::RoundSlowly((lo + hi) / 2, precision), value);
      const RoundedDecimal atLow = Round(lo, precision);
      const RoundedDecimal atHigh = Round(hi, precision);
      if (cell.negative) {
        EXPECT_EQ(atHigh, value);  // the tie of smaller magnitude rounds into this cell
        EXPECT_EQ(atLow, exact::CellValue(exact::NeighbourCell(cell, -1, precision), precision));
      } else {
        EXPECT_EQ(atLow, value);
        EXPECT_EQ(atHigh, exact::CellValue(next, precision));
      }
      EXPECT_EQ(atLow, testing::RoundSlowly(lo, precision));
      EXPECT_EQ(atHigh, testing::RoundSlowly(hi, precision));
    }
  }
}

TEST(RoundingCells, DecimalTextsRoundLikeTheirValues) {
  const struct {
    ExactDecimal value;
    int precision;
    RoundedDecimal expected;
  } cases[] = {
      {{false, "12345", 1}, 4, {false, "1235", 1}},
      {{true, "12345", 1}, 4, {true, "1235", 1}},
      {{false, "12344999", 1}, 4, {false, "1234", 1}},
      {{false, "99995", 5}, 4, {false, "1", 6}},
      {{false, "1000000000000000000001", -4990}, 18, {false, "1", -4990}},
      {{false, "125", 0}, 2, {false, "13", 0}},
      {{}, 4, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(exact::RoundDecimal(c.value, c.precision), c.expected);
  }
}

}  // namespace
}  // namespace zandrix
