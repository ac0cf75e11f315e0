// The fast conversions are checked against the standard library's exact ones on many
// values, with emphasis on the places where an approximation goes wrong: exact ties,
// digit-count boundaries near powers of ten, and both ends of the exponent range.
// ZANDRIX_RANDOM_CASES sets the count of random cases (smaller under sanitizers).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ExtendedBits.h"
#include "FormatNumber.h"
#include "ReadNumber.h"

namespace zandrix {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The base count of random cases: ZANDRIX_RANDOM_CASES, else a million, a twentieth of
// that under the address sanitizer.
long RandomCases() {
  if (const char* text = std::getenv("ZANDRIX_RANDOM_CASES"))
    return std::atol(text);
  return kSanitized ? 50000 : 1000000;
}

using zandrix::testing::FromBits;

std::string LibraryDigits(long double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 17);
  return std::string(buffer, result.ptr);
}

// The formatter's text at 18 digits, whatever its layout (fixed or with an exponent,
// trailing zeros dropped), rewritten in the library's form "d.ddddddddddddddddde+XX".
std::string OurDigits(long double value) {
  char buffer[kMaxNumberText];
  const std::string_view text(buffer, FormatNumberTo(buffer, value, 18, '.'));
  const std::size_t mark = text.find('E');
  int exponent = 0;
  if (mark != std::string_view::npos)
    std::from_chars(text.data() + mark + 1, text.data() + text.size(), exponent);
  std::string digits;
  int beforePoint = 0;
  bool pointSeen = false;
  for (const char c : text.substr(0, mark)) {
    if (c == '.') {
      pointSeen = true;
    } else if (c >= '0' && c <= '9') {
      if (digits.empty() && c == '0') {
        beforePoint -= pointSeen ? 1 : 0;  // a leading zero after the point shifts the value
        continue;
      }
      digits.push_back(c);
      beforePoint += pointSeen ? 0 : 1;
    }
  }
  digits.resize(18, '0');
  const int shown = beforePoint + exponent - 1;
  std::string result;
  result.push_back(digits[0]);
  result.push_back('.');
  result.append(digits, 1, 17);
  result += shown < 0 ? "e-" : "e+";
  std::string magnitude = std::to_string(shown < 0 ? -shown : shown);
  if (magnitude.size() < 2)
    magnitude.insert(0, "0");
  return result + magnitude;
}

// Checks and counts; stops reporting after a few differences to keep output readable.
class ExpansionChecker {
 public:
  void Check(long double value) {
    if (!std::isnormal(value))
      return;
    ++checked_;
    const std::string ours = OurDigits(value);
    const std::string library = LibraryDigits(value);
    if (ours != library && ++failures_ <= 10) {
      ADD_FAILURE() << "value " << LibraryDigits(value) << " (" << std::hexfloat
                    << static_cast<double>(value) << "): ours " << ours << ", library " << library;
    }
  }
  long checked() const { return checked_; }

 private:
  long checked_ = 0;
  long failures_ = 0;
};

TEST(DecimalExpansion, AgreesWithTheLibraryOnRandomBitPatterns) {
  std::mt19937_64 random(4242);
  ExpansionChecker checker;
  const long count = RandomCases();
  for (long i = 0; i < count; ++i) {
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    // Four in five from the exponents that numbers in equations have (the library is
    // slow far out), the rest from the whole range.
    const unsigned exponent = i % 5 != 0 ? 16383 - 300 + static_cast<unsigned>(random() % 600)
                                         : 1 + static_cast<unsigned>(random() % 0x7FFE);
    checker.Check(FromBits(significand, exponent | (random() & 0x8000u)));
  }
  EXPECT_EQ(checker.checked(), count);
}

TEST(DecimalExpansion, AgreesWithTheLibraryNearPowersOfTenAndRangeEnds) {
  ExpansionChecker checker;
  const long double largest = std::numeric_limits<long double>::max();
  const long double smallest = std::numeric_limits<long double>::min();
  long double low = smallest;
  long double high = largest;
  for (int step = 0; step < 2000; ++step) {
    checker.Check(low);
    checker.Check(high);
    low = std::nextafter(low, largest);
    high = std::nextafter(high, 0.0L);
  }
  // Values around every power of ten in range, a few units either side, where the
  // decimal exponent estimate and the 18-digit boundary are closest to going wrong.
  for (int power = -4931; power <= 4932; ++power) {
    const std::string text = "1e" + std::to_string(power);
    long double center = 0;
    std::from_chars(text.data(), text.data() + text.size(), center);
    long double up = center;
    long double down = center;
    for (int k = 0; k < 4; ++k) {
      checker.Check(up);
      checker.Check(down);
      up = std::nextafter(up, largest);
      down = std::nextafter(down, 0.0L);
    }
    // One unit of the 18th digit below the power: 0.999...9 with 18 nines and halfway.
    for (const char* prefix : {"9.99999999999999999", "9.999999999999999995",
                               "9.9999999999999999949999", "9.9999999999999999950001"}) {
      const std::string near = std::string(prefix) + "e" + std::to_string(power - 1);
      long double value = 0;
      std::from_chars(near.data(), near.data() + near.size(), value);
      checker.Check(value);
      checker.Check(std::nextafter(value, largest));
      checker.Check(std::nextafter(value, 0.0L));
    }
  }
  EXPECT_GT(checker.checked(), 100000);
}

TEST(DecimalExpansion, AgreesWithTheLibraryOnExactTies) {
  // Whole numbers of 19 to 21 digits ending in 5 lie exactly midway at 18 digits.
  std::mt19937_64 random(77);
  ExpansionChecker checker;
  const long count = RandomCases() / 10;
  for (long i = 0; i < count; ++i) {
    const std::uint64_t head = 100000000000000000u + random() % 900000000000000000u;
    unsigned __int128 tie = static_cast<unsigned __int128>(head) * 10 + 5;
    for (int zeros = 0; zeros < 3; ++zeros, tie *= 10) {
      const auto value = static_cast<long double>(tie);
      if (static_cast<unsigned __int128>(value) != tie)
        continue;  // not representable
      checker.Check(value);
      checker.Check(std::nextafter(value, 0.0L));
      checker.Check(std::nextafter(value, 1e30L));
    }
  }
  EXPECT_GT(checker.checked(), count);
}

TEST(DecimalExpansion, AgreesWithTheLibraryOnShortDecimals) {
  // Typical coefficients and roots: few significant digits, modest exponents.
  std::mt19937_64 random(99);
  ExpansionChecker checker;
  const long count = RandomCases() / 10;
  for (long i = 0; i < count; ++i) {
    const std::string text = std::to_string(random() % 100000) + "e" +
                             std::to_string(static_cast<int>(random() % 80) - 40);
    long double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    checker.Check(value);
    checker.Check(value / 3);
  }
  EXPECT_GT(checker.checked(), count);
}

// Random texts of every shape the reader accepts, against the library's reading of the
// same digits. The reader rounds correctly, so the results are equal.
TEST(ReadNumberAgreement, MatchesTheLibraryOnRandomTexts) {
  std::mt19937_64 random(555);
  const long count = RandomCases() / 10;
  long failures = 0;
  for (long i = 0; i < count; ++i) {
    std::string digits;
    const int length = 1 + static_cast<int>(random() % 40);
    for (int k = 0; k < length; ++k) digits.push_back(static_cast<char>('0' + random() % 10));
    const std::size_t point = random() % (digits.size() + 1);
    int exponent = 0;
    switch (random() % 4) {
      case 0:
        exponent = static_cast<int>(random() % 60) - 30;
        break;
      case 1:
        exponent = static_cast<int>(random() % 9900) - 4950;
        break;
      case 2:
        exponent = static_cast<int>(random() % 60) + 4890;
        break;
      default:
        exponent = -static_cast<int>(random() % 60) - 4900;
        break;
    }
    std::string text = digits;
    text.insert(point, ".");
    text += "e" + std::to_string(exponent);
    long double ours = -1;
    long double library = -1;
    const bool ourAccepted = ReadNumber(text, '.', ours);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), library);
    if (result.ec == std::errc::result_out_of_range) {
      // The library leaves underflow to the caller; ours gives a subnormal or zero
      // there, and rejects overflow.
      if (exponent > 0) {
        EXPECT_FALSE(ourAccepted) << text;
      } else {
        EXPECT_TRUE(ourAccepted && std::fpclassify(ours) != FP_NORMAL) << text;
      }
      continue;
    }
    if (!ourAccepted || ours != library) {
      if (++failures <= 10) {
        ADD_FAILURE() << text << ": ours " << LibraryDigits(ours) << ", library "
                      << LibraryDigits(library);
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace zandrix
