#pragma once

#include <array>
#include <string>

namespace zandrix::graph {

// The last request that solved, as the graph needs it to solve it again exactly at any
// precision: the tab's degree and its field texts as read (an empty field reads as "0"),
// highest power first, with the decimal separator they were read under.
struct GraphRequest {
  int degree = 2;  // 2 or 3: the tab, not the degree the equation turns out to have
  std::array<std::string, 4> fields{};
  char decimalSeparator = '.';
};

}  // namespace zandrix::graph
