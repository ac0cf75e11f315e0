#include "DecimalText.h"

#include <algorithm>
#include <map>

#include "Integer.h"

namespace zandrix::exact {
namespace {

// Pieces of at most this many digits are written by the library at once: a few milliseconds.
constexpr std::size_t kPieceDigits = std::size_t{1} << 17;

// The powers of ten that split one text, each worked out once.
using SplittingPowers = std::map<std::size_t, Integer>;

// The library's text of `value`, with room for its digits, a sign and the terminating zero,
// which may be one more than the digits need.
void AppendPiece(std::string& out, const fmpz_t value) {
  const std::size_t begin = out.size();
  out.resize(begin + fmpz_sizeinbase(value, 10) + 2);
  fmpz_get_str(out.data() + begin, 10, value);
  out.resize(out.find('\0', begin));
}

// The digits of value >= 0, padded with zeros in front to `width` when that is longer: the high
// part (value / 10^low) and the low part (its remainder, `low` digits wide) each written alike.
void AppendInPieces(std::string& out, const fmpz_t value, std::size_t width,
                    SplittingPowers& powers, const ExactCancel* cancel) {
  const std::size_t digits = std::max(fmpz_sizeinbase(value, 10), width);
  if (digits <= kPieceDigits) {
    const std::size_t begin = out.size();
    AppendPiece(out, value);
    const std::size_t written = out.size() - begin;
    if (written < width)
      out.insert(begin, width - written, '0');
    return;
  }
  const std::size_t low = digits / 2;
  auto [power, added] = powers.try_emplace(low);
  if (added)
    SetPowerOfTen(power->second.get(), low);
  if (Cancelled(cancel))
    return;
  Integer high, rest;
  fmpz_tdiv_qr(high.get(), rest.get(), value, power->second.get());
  if (Cancelled(cancel))
    return;
  AppendInPieces(out, high.get(), width > low ? width - low : 0, powers, cancel);
  if (Cancelled(cancel))
    return;
  AppendInPieces(out, rest.get(), low, powers, cancel);
}

}  // namespace

void AppendDecimalText(std::string& out, const fmpz_t value, const ExactCancel* cancel) {
  if (fmpz_sizeinbase(value, 10) <= kPieceDigits) {
    AppendPiece(out, value);
    return;
  }
  if (fmpz_sgn(value) < 0)
    out += '-';
  Integer magnitude;
  fmpz_abs(magnitude.get(), value);
  SplittingPowers powers;
  AppendInPieces(out, magnitude.get(), 0, powers, cancel);
}

}  // namespace zandrix::exact
