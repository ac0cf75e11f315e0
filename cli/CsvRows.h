#pragma once

#include <string>
#include <string_view>

#include "EquationRecord.h"

namespace zandrix::cli {

// CSV with one row per equation and a fixed set of columns: three root slots, empty where an
// equation has fewer roots. Fields are quoted as RFC 4180 asks (when they hold the delimiter,
// a quote or a line end; quotes doubled). Rows end with a line feed.
class CsvRows {
 public:
  // ';' when the comma is the decimal mark, ',' otherwise. With forms, each root slot also has
  // the exact forms of its parts after its multiplicity.
  // With the working, the discriminant (and with forms its form) follows the message.
  explicit CsvRows(char delimiter, bool forms = false, bool working = false)
      : delimiter_(delimiter), forms_(forms), working_(working) {}

  void AppendHeader(std::string& out) const;
  void AppendRow(std::string& out, const EquationRecord& record) const;

 private:
  void AppendField(std::string& out, std::string_view text) const;

  char delimiter_;
  bool forms_;
  bool working_;
};

}  // namespace zandrix::cli
