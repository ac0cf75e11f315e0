/*
 * Writes equation records as delimiter-separated text, appending to the caller's string. The
 * header and the rows are built by separate code that must agree on the order and number of
 * columns: the leading ones, three root slots, error and message, then the optional discriminant
 * columns. forms_ and working_ widen both in step, giving 17 columns with neither and 25 with
 * both.
 */
#include "CsvRows.h"

namespace zandrix::cli {
namespace {

constexpr std::string_view kLeadingColumns[] = {"file", "line",  "degree",
                                                "kind", "exact", "equation"};
// The form columns must stay last: a header without forms takes just the first three of these.
constexpr std::string_view kRootColumns[] = {"_re", "_im", "_multiplicity", "_form_re", "_form_im"};
constexpr std::string_view kTrailingColumns[] = {"error", "message"};

}  // namespace

// With ';' as the delimiter, 1,5 stays bare while a"b becomes "a""b".
void CsvRows::AppendField(std::string& out, std::string_view text) const {
  if (text.find_first_of(std::string{delimiter_, '"', '\n', '\r'}) == std::string_view::npos) {
    out.append(text);
    return;
  }
  out.push_back('"');
  for (const char c : text) {
    if (c == '"')
      out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

void CsvRows::AppendHeader(std::string& out) const {
  for (const std::string_view column : kLeadingColumns) {
    out.append(column);
    out.push_back(delimiter_);
  }
  const std::size_t perRoot = forms_ ? 5 : 3;
  for (char slot = '1'; slot <= '3'; ++slot) {
    for (std::size_t i = 0; i < perRoot; ++i) {
      out.append("root");
      out.push_back(slot);
      out.append(kRootColumns[i]);
      out.push_back(delimiter_);
    }
  }
  out.append(kTrailingColumns[0]);
  out.push_back(delimiter_);
  out.append(kTrailingColumns[1]);
  if (working_) {
    out.push_back(delimiter_);
    out.append("discriminant");
    if (forms_) {
      out.push_back(delimiter_);
      out.append("discriminant_form");
    }
  }
  out.push_back('\n');
}

void CsvRows::AppendRow(std::string& out, const EquationRecord& record) const {
  AppendField(out, record.file);
  out.push_back(delimiter_);
  if (record.line > 0)
    out.append(std::to_string(record.line));
  out.push_back(delimiter_);
  // A negative degree leaves the column empty; adding to '0' gives a correct digit only up to 9.
  if (record.degree >= 0)
    out.push_back(static_cast<char>('0' + record.degree));
  out.push_back(delimiter_);
  out.append(KindName(record.kind));
  out.push_back(delimiter_);
  out.append(record.exact ? "true" : "false");
  out.push_back(delimiter_);
  AppendField(out, record.equation);
  for (int i = 0; i < 3; ++i) {
    out.push_back(delimiter_);
    if (i >= record.rootCount) {
      // A slot has three columns, or five with forms, so two or four delimiters after the one
      // already written leave it empty. With a rootCount of 2 the third slot thus still takes its
      // full width, and error and message stay under their headings.
      out.append(forms_ ? 4 : 2, delimiter_);
      continue;
    }
    const RootText& root = record.roots[static_cast<std::size_t>(i)];
    AppendField(out, root.re);
    out.push_back(delimiter_);
    AppendField(out, root.im);
    out.push_back(delimiter_);
    out.push_back(static_cast<char>('0' + root.multiplicity));
    if (forms_) {
      out.push_back(delimiter_);
      AppendField(out, root.formRe);
      out.push_back(delimiter_);
      AppendField(out, root.formIm);
    }
  }
  out.push_back(delimiter_);
  out.append(ErrorName(record.error));
  out.push_back(delimiter_);
  AppendField(out, record.message);
  if (working_) {
    // A line without working (degree 0 or 1, or one that did not read) leaves them empty.
    const bool shown = record.working.shown;
    out.push_back(delimiter_);
    if (shown)
      AppendField(out, record.working.discriminant);
    if (forms_) {
      out.push_back(delimiter_);
      if (shown)
        AppendField(out, record.working.discriminantForm);
    }
  }
  out.push_back('\n');
}

}  // namespace zandrix::cli
