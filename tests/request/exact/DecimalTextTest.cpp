// Decimal texts of long integers written in pieces: the library's own text, zeros where pieces
// meet included.
#include "DecimalText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Integer.h"

namespace zandrix::exact {
namespace {

std::string LibraryText(const fmpz_t value) {
  char* text = fmpz_get_str(nullptr, 10, value);
  std::string copy(text);
  flint_free(text);
  return copy;
}

// Lengths on either side of a piece and of two, with runs of zeros (where the pieces meet, a
// remainder shorter than its piece) and powers of ten (all zeros but the first digit).
TEST(DecimalText, LongIntegersAsTheLibraryWritesThem) {
  std::mt19937 random(11);
  for (const std::size_t length : {131072u, 131073u, 262144u, 262145u, 700001u}) {
    for (const bool powerOfTen : {false, true}) {
      for (const bool negative : {false, true}) {
        SCOPED_TRACE(::testing::Message() << length << (powerOfTen ? " power" : " random")
                                          << (negative ? " negative" : ""));
        std::string digits(length, '0');
        digits.front() = '9';
        if (!powerOfTen) {
          for (std::size_t i = 1; i < length; ++i)
            if (i % 65536 > 300)  // a run of zeros every 65536 digits
              digits[i] = static_cast<char>('0' + random() % 10);
        } else {
          digits.front() = '1';
        }
        Integer value;
        fmpz_set_str(value.get(), ((negative ? "-" : "") + digits).c_str(), 10);
        std::string text = "x=";
        AppendDecimalText(text, value.get());
        EXPECT_TRUE(text == "x=" + LibraryText(value.get()));
      }
    }
  }
}

TEST(DecimalText, ACancelledTextStops) {
  Integer value;
  SetPowerOfTen(value.get(), 1000000);
  const ExactCancel cancel{true};
  std::string text;
  AppendDecimalText(text, value.get(), &cancel);
  EXPECT_LT(text.size(), 1000001u);
}

}  // namespace
}  // namespace zandrix::exact
