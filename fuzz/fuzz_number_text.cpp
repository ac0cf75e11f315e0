// Checks that no input crashes the reader or the formatter, that the formatter stays
// within its longest text, and that every text it writes for a finite value reads back
// under the same separator (apart from values that round up beyond the largest extended
// value at low precision, e.g. "1.2E4932").
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "FormatNumber.h"
#include "ReadNumber.h"

namespace {

void CheckFormatted(const std::uint8_t* data) {
  long double value = 0;
  std::memcpy(&value, data, 10);  // the 80-bit pattern; the padding stays zero
  const int digits = static_cast<std::int8_t>(data[10]);
  for (const char separator : {'.', ','}) {
    char text[zandrix::kMaxNumberText + 1];
    const std::size_t length = zandrix::FormatNumberTo(text, value, digits, separator);
    if (length == 0 || length > zandrix::kMaxNumberText)
      std::abort();
    const std::string_view written(text, length);
    if (written == "INF" || written == "NAN")
      continue;
    long double back = 0;
    if (!zandrix::ReadNumber(written, separator, back) && !(std::fabs(value) > 1.1e4932L)) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  long double value = 0;
  zandrix::ReadNumber(text, '.', value);
  zandrix::ReadNumber(text, ',', value);
  if (size >= 11)
    CheckFormatted(data);
  return 0;
}
