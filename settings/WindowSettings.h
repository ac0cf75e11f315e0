#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "SettingsAccessor.h"

namespace zandrix {

// Where the graph window was and whether it was open, as the file keeps it.
struct StoredGraphPlacement {
  // The file has the section (loaded), or a save is to write it (saved).
  bool stored = false;
  bool visible = false;
  std::optional<std::int32_t> left, top;      // outer top-left corner; both or neither
  std::optional<std::int32_t> width, height;  // outer size; both or neither

  bool operator==(const StoredGraphPlacement&) const = default;
};

// The main window's stored settings as one value: sizes and places are outer ones (frame
// included), the font size is in points, the colour a colour value (ColorValue.h).
struct WindowSettings {
  // None: the window manager places the window, as for any new window.
  std::optional<std::int32_t> left, top;
  std::int32_t width = 0, height = 0;
  std::string fontName;
  std::int32_t fontPoints = 0;
  std::int32_t fontColor = 0;
  bool bold = false, italic = false;
  // 0 English, 1 Dutch; any other value is kept and written back.
  std::uint8_t language = 0;
  bool toolbar = true;
  bool hints = true;
  // As typed: a load clamps it through the precision field, a save writes it unclamped.
  std::int32_t precision = 4;
  // 0 dot, 1 comma, -1 none.
  std::int32_t decimalSeparator = 0;
  bool exact = false;
  // Each exact root line also with its exact form; only ever on with `exact`.
  bool forms = false;
  // Exact blocks also with the working; only ever on with `exact`.
  bool working = false;
  StoredGraphPlacement graph;

  bool operator==(const WindowSettings&) const = default;
};

// The value the file gives: each key that reads replaces the value in `current`, every other one
// stays as it is there. Left and Top come only from the file: a window placed at all counts as
// placed by the user. Only the lowest 8 bits of Language count (257 is Dutch).
WindowSettings ReadWindowSettings(const SettingsAccessor& file, const WindowSettings& current);

// Writes `settings` key by key in the table's order, on the file's bytes in memory, and stores
// the result in one replacement of the file (SettingsAccessor::Change). Exact, Forms and Working
// are each written once they have been on or the file has them; the Graph section when
// `settings.graph.stored`. Throws SettingsWriteError when a key cannot be written or the file
// cannot be replaced; the file then stays as it was.
void WriteWindowSettings(const SettingsAccessor& file, const WindowSettings& settings);

}  // namespace zandrix
