// The manual page and the README describe exactly the options of the option table, in its
// order, with their arguments and ranges as --help gives them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "OptionTable.h"

namespace {

using zandrix::cli::ArgumentText;
using zandrix::cli::LongFlag;
using zandrix::cli::OptionDefinition;
using zandrix::cli::OptionTable;
using zandrix::cli::RangeText;
using zandrix::cli::ShortFlag;
using zandrix::cli::ValueKind;

// A file that can't be opened fails the expectation but not the whole test: the caller gets an
// empty list, and its own comparison with the option table then fails too. The lines come without
// their newlines.
std::vector<std::string> ReadLines(const std::string& relativePath) {
  std::ifstream file(std::string(ZANDRIX_SOURCE_DIR) + "/" + relativePath);
  EXPECT_TRUE(file) << relativePath;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// In roff a bare hyphen may be typeset as a hyphen instead of a minus sign, so each one is written
// with a backslash: --exact becomes \-\-exact.
std::string RoffEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '-')
      escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// The manual's heading of an option: .B \-\-exact, .BR \-p ", " \-\-precision " \fIN\fR".
std::string ManualHeading(const OptionDefinition& option) {
  std::string argument;
  if (option.kind == ValueKind::Choice) {
    // The bar goes before every word but the first, so choices a and b give \fBa\fR|\fBb\fR.
    for (const std::string_view word : option.choices)
      argument += (argument.empty() ? "\\fB" : "|\\fB") + std::string(word) + "\\fR";
  } else if (option.kind != ValueKind::None) {
    argument = "\\fI" + std::string(option.argument) + "\\fR";
  }
  std::string names = RoffEscaped(LongFlag(option));
  if (option.shortName != '\0')
    names = RoffEscaped(ShortFlag(option)) + " \", \" " + names;
  // .B sets its whole line bold, which suits a lone name. .BR alternates bold and roman between
  // its arguments, which is why the comma and the value are quoted as arguments of their own.
  if (option.shortName == '\0' && argument.empty())
    return ".B " + names;
  return ".BR " + names + (argument.empty() ? "" : " \" " + argument + "\"");
}

// The first cell of the option's row in the README's table: `-p N`, `--precision N`.
std::string ReadmeCell(const OptionDefinition& option) {
  std::string argument = ArgumentText(option);
  // A bare bar would end the table cell. After the insertion the bar sits at at + 1, so the search
  // goes on from at + 2; starting any earlier would find the same bar again and never end.
  for (std::size_t at = argument.find('|'); at != std::string::npos;
       at = argument.find('|', at + 2))
    argument.insert(at, "\\");
  const std::string suffix = argument.empty() ? "" : " " + argument;
  std::string cell = "`" + LongFlag(option) + suffix + "`";
  if (option.shortName != '\0')
    cell = "`" + ShortFlag(option) + suffix + "`, " + cell;
  return "| " + cell + " |";
}

bool ShowsRange(const OptionDefinition& option) {
  return option.help.find("{range}") != std::string_view::npos;
}

TEST(CompanionOptionDocs, ManualPageHasEveryOptionInTableOrder) {
  const std::vector<std::string> page = ReadLines("cli/doc/zandrix-solve.1");
  // Each heading with the paragraph under it, from the OPTIONS section.
  std::vector<std::string> headings;
  std::vector<std::string> paragraphs;
  bool inOptions = false;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i].starts_with(".SH"))
      inOptions = page[i] == ".SH OPTIONS";
    // The last check keeps the heading read below inside the page when .TP is its final line.
    if (!inOptions || page[i] != ".TP" || i + 1 == page.size())
      continue;
    headings.push_back(page[++i]);
    paragraphs.emplace_back();
    // The paragraph is gathered with j while i stays on the heading, so the outer loop still meets
    // the next .TP or .SH itself.
    for (std::size_t j = i + 1; j < page.size() && page[j] != ".TP" && !page[j].starts_with(".SH");
         ++j)
      paragraphs.back() += page[j] + "\n";
  }
  std::vector<std::string> wanted;
  for (const OptionDefinition& option : OptionTable()) wanted.push_back(ManualHeading(option));
  wanted.push_back(".B \\-\\-");  // the end of the options
  EXPECT_EQ(headings, wanted);
  // The expectation above doesn't stop the test, so there may be fewer paragraphs than options
  // here.
  for (std::size_t i = 0; i < OptionTable().size() && i < paragraphs.size(); ++i) {
    const OptionDefinition& option = OptionTable()[i];
    if (ShowsRange(option)) {
      EXPECT_NE(paragraphs[i].find(RangeText(option)), std::string::npos)
          << LongFlag(option) << " in the manual: " << paragraphs[i];
    }
  }
}

TEST(CompanionOptionDocs, ReadmeTableHasEveryOptionInTableOrder) {
  const std::vector<std::string> readme = ReadLines("README.md");
  std::vector<std::string> rows;
  bool inCompanion = false;
  for (const std::string& line : readme) {
    // A "### " heading doesn't match this prefix, so subsections stay part of the section.
    if (line.starts_with("## "))
      inCompanion = line == "## The companion";
    if (inCompanion && line.starts_with("| `-"))
      rows.push_back(line);
  }
  // This must stop the test on a mismatch, since the loop below indexes the table by row number.
  ASSERT_EQ(rows.size(), OptionTable().size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const OptionDefinition& option = OptionTable()[i];
    const std::string cell = ReadmeCell(option);
    // Only the first cell is compared exactly; a range may stand anywhere in the row.
    EXPECT_EQ(rows[i].substr(0, cell.size()), cell);
    if (ShowsRange(option)) {
      EXPECT_NE(rows[i].find(RangeText(option)), std::string::npos) << rows[i];
    }
  }
}

}  // namespace
