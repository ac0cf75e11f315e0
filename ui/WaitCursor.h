#pragma once

#include <cstdint>

// The application-wide screen cursor shown while the settings file is read or written.
// Cursor identifiers: 0 the default cursor (each window shows its own), -11 the wait cursor.
namespace zandrix {

constexpr std::int16_t kDefaultCursor = 0;
constexpr std::int16_t kWaitCursor = -11;

// The screen cursor in force.
std::int16_t ScreenCursor();
// Makes `cursor` the cursor of every window of the program; setting the one in force does
// nothing, and the default cursor hands each window its own cursor back at once.
void SetScreenCursor(std::int16_t cursor);

// Keeps the current screen cursor in the one saved slot and sets `cursor`. There is one slot
// only, so a second BeginWait before EndWait overwrites what the first one kept.
void BeginWait(std::int16_t cursor);
// Sets the screen cursor from the saved slot.
void EndWait();

}  // namespace zandrix
