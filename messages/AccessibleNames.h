#pragma once

#include <span>

// What a screen reader says for each control, English and Dutch, one row per control. A row names
// the control by its object name; `item` picks an item of a radio group (-1 for the control
// itself). A null name leaves the control named by its own caption, which the language table
// already translates; a null description adds none. A description may hold "%1", which stands
// for the text of the radio group's selected item.
struct AccessibleNameRow {
  const char* objectName;
  int item;
  const char* english;
  const char* dutch;
  const char* englishDescription;
  const char* dutchDescription;
};

std::span<const AccessibleNameRow> AccessibleNameTable();
