/*
 * Checks SplitFields against a plain splitter that walks the line one character at a time. A few
 * chosen lines and 50,000 random ones all go through ExpectMatches, which compares the number of
 * fields, their text and the comment flag. The random generator has a fixed seed, so a failing
 * line turns up again on the next run.
 */
#include "LineFields.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using zandrix::cli::LineFields;
using zandrix::cli::SplitFields;

// The plain definition: fields are the runs between spaces and tabs.
std::vector<std::string> Reference(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  for (const char c : line) {
    if (c == ' ' || c == '\t') {
      if (!field.empty())
        fields.push_back(field);
      field.clear();
    } else {
      field.push_back(c);
    }
  }
  if (!field.empty())
    fields.push_back(field);
  return fields;
}

void ExpectMatches(const std::string& line) {
  SCOPED_TRACE("line \"" + line + "\" of " + std::to_string(line.size()));
  const std::vector<std::string> expected = Reference(line);
  const LineFields split = SplitFields(line);
  ASSERT_EQ(split.count, expected.size());
  // The count must cover the whole line, but first may hold fewer fields than that, so texts are
  // compared only as far as both reach.
  for (std::size_t i = 0; i < expected.size() && i < split.first.size(); ++i)
    EXPECT_EQ(split.first[i], expected[i]);
  // Reference stores no empty field, so expected[0][0] exists whenever the list has an entry.
  EXPECT_EQ(split.comment, !expected.empty() && expected[0][0] == '#');
}

TEST(LineFields, SplitsOnSpacesAndTabsWhateverTheLength) {
  const std::string cases[] = {
      "",
      "1 2 3",
      "  1\t-3   2  ",
      "12345678 1 2",      // a field ending on a word boundary
      "1234567 12345678",  // ... and one crossing it
      "\t\t\t\t\t\t\t\t1 2 3 4",
      "# comment 1 2 3",
      "   #not a field start? yes: a comment",
      "1 # 2",
      std::string(63, 'x') + " ",
      std::string(64, '7'),
      std::string(30, ' ') + "1" + std::string(32, ' ') + "2",
      "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30",
  };
  for (const std::string& line : cases) ExpectMatches(line);
}

TEST(LineFields, AgreesWithThePlainDefinitionOnRandomLines) {
  std::mt19937 random(20261216);
  const char alphabet[] = " \t1-E.#x\r";
  for (int i = 0; i < 50000; ++i) {
    std::string line(random() % 80, ' ');
    // The minus one keeps the array's closing NUL out of the draw.
    for (char& c : line) c = alphabet[random() % (sizeof alphabet - 1)];
    ExpectMatches(line);
  }
}

}  // namespace
