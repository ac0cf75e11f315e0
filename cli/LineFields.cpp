#include "LineFields.h"

#include <cstdint>
#include <cstring>

#include "InputChunk.h"

namespace zandrix::cli {
namespace {

constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
constexpr std::uint64_t kOnes = 0x0101010101010101u;

// 0x80 in each byte of `word` that equals `c`, 0 elsewhere (no carries between bytes).
std::uint64_t BytesEqual(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  return ~(((x & kLow7) + kLow7) | x) & ~kLow7;
}

// One bit a character, bit i for byte i of the little-endian word: set for a blank. The
// multiplication gathers the eight byte flags into the top byte.
std::uint64_t BlankBits(std::uint64_t word) {
  const std::uint64_t flags = (BytesEqual(word, ' ') | BytesEqual(word, '\t')) >> 7;
  return (flags * 0x0102040810204080u) >> 56;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Character by character, for lines longer than a mask holds.
LineFields SplitSlowly(std::string_view line) {
  LineFields fields;
  const char* p = line.data();
  const char* const end = p + line.size();
  for (;;) {
    while (p != end && IsBlank(*p)) ++p;
    if (p == end)
      break;
    if (fields.count == 0 && *p == '#')
      fields.comment = true;
    const char* const start = p;
    while (p != end && !IsBlank(*p)) ++p;
    if (fields.count < fields.first.size())
      fields.first[fields.count] = std::string_view(start, static_cast<std::size_t>(p - start));
    ++fields.count;
  }
  return fields;
}

}  // namespace

// Lines of up to 64 characters, nearly all of them, are split with one bit mask of their
// blanks: fields start where a blank is followed by a non-blank and end before the next
// blank. No loop runs per character, so no branch depends on where a field ends, which
// would be mispredicted on nearly every field.
LineFields SplitFields(std::string_view line) {
  const std::size_t length = line.size();
  if (length > 64 || length < 8)
    return SplitSlowly(line);
  const char* const data = line.data();
  std::uint64_t blank = 0;
  std::size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    blank |= BlankBits(word) << i;
  }
  if (i < length) {
    // The last eight characters, of which the first few were seen already.
    std::uint64_t word;
    std::memcpy(&word, data + length - 8, 8);
    blank |= BlankBits(word) << (length - 8);
  }
  const std::uint64_t inLine = length == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << length) - 1;
  const std::uint64_t filled = ~blank & inLine;
  std::uint64_t starts = filled & ~(filled << 1);
  std::uint64_t ends = filled & ~(filled >> 1);  // the last character of each field

  LineFields fields;
  if (starts == 0)
    return fields;
  fields.comment = data[__builtin_ctzll(starts)] == '#';
  for (; starts != 0; starts &= starts - 1, ends &= ends - 1) {
    const int start = __builtin_ctzll(starts);
    const int last = __builtin_ctzll(ends);
    if (fields.count < fields.first.size())
      fields.first[fields.count] =
          std::string_view(data + start, static_cast<std::size_t>(last + 1 - start));
    ++fields.count;
  }
  return fields;
}

bool NeedsLineNumber(std::string_view line) {
  if (line.size() > kMaxLineLength)
    return true;
  if (!line.empty() && line.back() == '\r')
    line.remove_suffix(1);
  const LineFields fields = SplitFields(line);
  return fields.count > 0 && !fields.comment;
}

}  // namespace zandrix::cli
