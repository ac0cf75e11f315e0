#include "ReadExactDecimal.h"

#include <initializer_list>
#include <utility>

#include "NumberScan.h"
#include "ReadNumber.h"

namespace zandrix {
namespace {

// Below 10^4931 a value is far inside the extended range; from there up the classic reader's
// own overflow verdict decides, so that both readers refuse the same texts.
constexpr std::int64_t kSurelyInRange = 4931;

}  // namespace

bool ReadExactDecimal(std::string_view text, char decimalSeparator, ExactDecimal& value) {
  detail::NumberPieces pieces;
  if (!detail::ScanNumber(text, decimalSeparator, pieces))
    return false;

  const std::string_view whole = text.substr(pieces.intBegin, pieces.intEnd - pieces.intBegin);
  const std::string_view fraction =
      text.substr(pieces.fracBegin, pieces.fracEnd - pieces.fracBegin);
  ExactDecimal result;
  // 0.(whole fraction) x 10^(written exponent + digits before the separator), then each
  // leading zero dropped moves the point one place.
  std::int64_t exponent = pieces.exponent + static_cast<std::int64_t>(whole.size());
  result.digits.reserve(whole.size() + fraction.size());
  for (const std::string_view part : {whole, fraction}) {
    for (const char c : part) {
      if (result.digits.empty() && c == '0') {
        --exponent;
        continue;
      }
      result.digits.push_back(c);
    }
  }
  const std::size_t last = result.digits.find_last_not_of('0');
  result.digits.resize(last == std::string::npos ? 0 : last + 1);

  if (!result.digits.empty()) {
    result.negative = pieces.negative;
    result.exponent = exponent;
    if (exponent > kSurelyInRange) {
      long double ignored = 0;
      if (!ReadNumber(text, decimalSeparator, ignored))
        return false;
    }
  }
  value = std::move(result);
  return true;
}

}  // namespace zandrix
