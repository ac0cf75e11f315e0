// Checks the exact coefficient reader against the classic one: a text is accepted by both or
// by neither, the decimal it gives is canonical (no leading or trailing zero digit, zero
// without sign or exponent), and that decimal, rounded to the extended format by the C
// library, is the classic reader's value, so no digit, sign or place of the point is lost.
// The same for the readers that also take a fraction "p/q": both refuse a text or neither, for
// the same reason, and the classic value is the quotient of the exact parts as the C library
// rounds them.
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ReadExactDecimal.h"
#include "ReadFraction.h"
#include "ReadNumber.h"

namespace {

[[noreturn]] void Fail() {
  std::abort();
}

void CheckCanonical(const zandrix::ExactDecimal& exact) {
  if (exact.IsZero()) {
    if (exact.negative || exact.exponent != 0)
      Fail();
    return;
  }
  if (exact.digits.front() == '0' || exact.digits.back() == '0')
    Fail();
  for (const char c : exact.digits)
    if (c < '0' || c > '9')
      Fail();
}

// The decimal as the C library reads it (the "C" locale's point): 0.digits E exponent.
long double Rounded(const zandrix::ExactDecimal& exact) {
  if (exact.IsZero())
    return 0.0L;
  std::string text = exact.negative ? "-0." : "0.";
  text += exact.digits;
  text += 'E';
  text += std::to_string(exact.exponent);
  return std::strtold(text.c_str(), nullptr);
}

void Check(std::string_view text, char separator) {
  long double classic = 0;
  zandrix::ExactDecimal exact;
  const bool classicRead = zandrix::ReadNumber(text, separator, classic);
  const bool exactRead = zandrix::ReadExactDecimal(text, separator, exact);
  if (classicRead != exactRead)
    Fail();
  if (!exactRead)
    return;
  CheckCanonical(exact);
  const long double rounded = Rounded(exact);
  // Equal as values; -0 and +0 compare equal, so a zero's sign is checked on its own.
  if (!(rounded == classic))
    Fail();
  if (!exact.IsZero() && exact.negative != std::signbit(classic) && classic != 0)
    Fail();
}

void CheckFraction(std::string_view text, char separator) {
  long double classic = 0;
  zandrix::ExactFraction exact;
  const zandrix::TextRefusal classicRead = zandrix::ReadNumberOrFraction(text, separator, classic);
  const zandrix::TextRefusal exactRead = zandrix::ReadExactNumberOrFraction(text, separator, exact);
  if (classicRead != exactRead)
    Fail();
  if (exactRead != zandrix::TextRefusal::None)
    return;
  CheckCanonical(exact.numerator);
  CheckCanonical(exact.denominator);
  const long double numerator = Rounded(exact.numerator);
  if (!exact.IsFraction()) {
    if (!(numerator == classic))
      Fail();
    return;
  }
  const long double quotient = numerator / Rounded(exact.denominator);
  if (!(quotient == classic))
    Fail();
  // A canonical zero has no sign; the classic reader keeps a typed one.
  if (!exact.numerator.IsZero() && std::signbit(quotient) != std::signbit(classic))
    Fail();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_ALL, "C");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, '.');
  Check(text, ',');
  CheckFraction(text, '.');
  CheckFraction(text, ',');
  return 0;
}
