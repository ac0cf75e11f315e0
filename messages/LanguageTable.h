#pragma once

#include <span>

#include "MessageTexts.h"

// The translated captions of the main window, one row per text. A row names the control by its
// object name; `item` picks an item of a radio group (-1 for the control's own caption).
struct CaptionRow {
  const char* objectName;
  int item;
  const char* english;
  const char* dutch;
};

std::span<const CaptionRow> CaptionTable();

// The graph window's rows: its controls' captions and the words it draws, by name.
std::span<const CaptionRow> GraphCaptionTable();

// The text of a graph row in `language`. Empty for a name without a row.
const char* GraphCaption(const char* name, zandrix::Language language);
