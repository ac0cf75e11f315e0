/*
 * Maps a group item's index to its separator character, if any.
 */
#include "Separators.h"

namespace zandrix {

std::optional<char> DecimalSeparatorOfItem(int index) {
  if (index == 0)
    return '.';
  if (index == 1)
    return ',';
  return std::nullopt;
}

}  // namespace zandrix
