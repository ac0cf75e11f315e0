#pragma once

#include <span>

// The translated captions of the main window, one row per text. A row names the control by its
// object name; `item` picks an item of a radio group (-1 for the control's own caption).
struct CaptionRow {
  const char* objectName;
  int item;
  const char* english;
  const char* dutch;
};

std::span<const CaptionRow> CaptionTable();
