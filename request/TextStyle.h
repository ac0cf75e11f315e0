#pragma once

#include "MessageTexts.h"

namespace zandrix {

// How a block's words and numbers are written: the language of its sentences and the decimal
// separator of its numbers. The caller keeps it and hands it to every request, so two callers
// on one thread may each write their own way.
struct TextStyle {
  Language language = Language::English;
  char decimalSeparator = '.';
};

}  // namespace zandrix
