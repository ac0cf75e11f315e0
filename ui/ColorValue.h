#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

// Colours as the settings file stores them: a signed 32-bit value. An explicit colour is
// red + 256 * green + 65536 * blue; a system colour is 0x80000000 + its index, which reads as a
// negative number, so the font's design colour (window text, index 8) is -2147483640.
namespace zandrix {

constexpr std::int32_t kSystemColorFlag = INT32_MIN;
constexpr std::int32_t kWindowTextColor = kSystemColorFlag + 8;

constexpr bool IsSystemColor(std::int32_t value) {
  return value < 0;
}

// The colour a value stands for. System colours come from the palette (window text 8, window 5,
// button face 15, button text 18, highlight 13, highlighted text 14, grey text 17, ...); an index
// without a counterpart in the palette gives the window text.
QColor ColorFromValue(std::int32_t value, const QPalette& palette);

// The explicit value of a colour (alpha ignored).
std::int32_t ValueFromColor(const QColor& color);

}  // namespace zandrix
