/*
 * Calls ParseArguments directly with argument lists that leave out the program name, so no process
 * is started. Each result carries an error text and the options: an empty error means the
 * arguments were accepted, and only then are the options compared. Most tests are tables of cases
 * run in a loop, with the case's name or arguments in the trace to tell which row failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Options.h"

namespace {

using zandrix::Language;
using zandrix::cli::DecimalPoint;
using zandrix::cli::ParseArguments;

constexpr auto kDot = DecimalPoint::Dot;
constexpr auto kComma = DecimalPoint::Comma;
constexpr auto kEnglish = Language::English;
constexpr auto kDutch = Language::Dutch;

// One accepted command line and what it must give. The rows below fill the fields by position, so
// a new field needs a value in the same place in every row. Coefficients are compared as the text
// that was typed, not as numbers.
struct OptionCase {
  const char* name;
  std::vector<std::string_view> args;
  int precision;
  DecimalPoint decimalPoint;
  Language language;
  std::vector<std::string> coefficients;
};

// A leading minus makes an argument a coefficient only if a digit or the decimal separator
// follows. The separator is the one in force after all arguments are read: "-,5" counts as a
// number even though "--decimal comma" comes later. When an option is repeated the last value
// wins, so "-p 2 -p +18" gives 18.
TEST(CliOptions, ReadsOptionsAndCoefficients) {
  const OptionCase cases[] = {
      {"defaults", {"1", "2", "3"}, 4, kDot, kEnglish, {"1", "2", "3"}},
      {"negative numbers are coefficients",
       {"-1", "-2", "-3", "-4"},
       4,
       kDot,
       kEnglish,
       {"-1", "-2", "-3", "-4"}},
      {"minus and separator is a coefficient",
       {"-.5", "1", "2"},
       4,
       kDot,
       kEnglish,
       {"-.5", "1", "2"}},
      {"comma separator decides, option after",
       {"1", "-,5", "0", "--decimal", "comma"},
       4,
       kComma,
       kEnglish,
       {"1", "-,5", "0"}},
      {"precision forms", {"-p", "7", "1", "2", "3"}, 7, kDot, kEnglish, {"1", "2", "3"}},
      {"attached precision", {"-p9", "1", "2", "3"}, 9, kDot, kEnglish, {"1", "2", "3"}},
      {"long forms with =",
       {"--precision=12", "--language=nl", "--decimal=comma", "1", "2", "3"},
       12,
       kComma,
       kDutch,
       {"1", "2", "3"}},
      {"precision at both ends",
       {"-p", "2", "-p", "+18", "1", "2", "3"},
       18,
       kDot,
       kEnglish,
       {"1", "2", "3"}},
      {"double dash ends options",
       {"--", "-x", "--help", "3"},
       4,
       kDot,
       kEnglish,
       {"-x", "--help", "3"}},
      {"empty arguments are fields", {"", "", ""}, 4, kDot, kEnglish, {"", "", ""}},
      {"no coefficients reads standard input", {"--language", "nl"}, 4, kDot, kDutch, {}},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = ParseArguments(c.args);
    // An assertion leaves the whole test, so the rows after a refused one are not tried.
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.precision, c.precision);
    EXPECT_EQ(result.options.decimalPoint, c.decimalPoint);
    EXPECT_EQ(result.options.language, c.language);
    EXPECT_EQ(result.options.coefficients, c.coefficients);
  }
}

// Asks only that some error is reported; the next test fixes the wording for a selection of
// errors.
TEST(CliOptions, RejectsBadUsage) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"1", "2"},
      {"1", "2", "3", "4", "5"},
      {"--bogus", "1", "2", "3"},
      {"-x"},
      {"-p", "abc", "1", "2", "3"},
      {"-p", "4.5", "1", "2", "3"},
      {"-p"},
      {"--decimal", "point", "1", "2", "3"},
      {"--language", "de"},
      {"-,5", "1", "2"},  // with a dot separator "-," is no number, so it is an option
      {"--format", "json"},
      {"--format"},
      {"-j", "-1"},
      {"--jobs", "two"},
      {"-j", "100000"},
      {"-f"},
      {"--file="},
      {"-o"},
      {"-f", "a.txt", "1", "2", "3"},  // coefficients and files do not mix
      {"--first-line", "0"},
      {"--first-line", "x"},
      {"--first-line", "-1"},
      {"--first-line", "9223372036854775808"},  // one past the largest line number
      {"--first-line"},
      {"--first-line", "5", "1", "2", "3"},  // nothing to number on the command line
      {"--no-header=yes"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_NE(ParseArguments(args).error, "");
  }
}

// A whole number outside the range gets the range message, even when it is too large for a 64-bit
// integer, while text that is no number gets a message quoting it. The jobs value
// 18446744073709551617 is 2^64 + 1: a parser that wrapped around would read it as 1 and accept it.
// Range messages give the long name even if the short one was typed, but a missing value is
// reported under the name used.
TEST(CliOptions, ValuesOutOfRangeAreUsageErrorsNamingTheOptionAndRange) {
  const std::string precision = "--precision takes a whole number from 2 to 18";
  const std::string jobs = "--jobs takes a whole number from 0 (every core) to 1024";
  const struct {
    std::vector<std::string_view> args;
    std::string error;
  } cases[] = {
      {{"-p", "30", "1", "2", "3"}, precision},
      {{"-p1", "1", "2", "3"}, precision},
      {{"--precision=-3"}, precision},
      {{"--precision", "99999999999999999999"}, precision},
      {{"-p", "abc"}, "precision must be a whole number, not 'abc'"},
      {{"-p"}, "option '-p' needs a number of digits"},
      {{"-j", "1025"}, jobs},
      {{"--jobs=-1"}, jobs},
      {{"-j", "18446744073709551617"}, jobs},
      {{"--first-line", "0"}, "--first-line takes a whole number from 1 to 9223372036854775807"},
      {{"--format", "json"}, "--format takes 'text', 'jsonl' or 'csv'"},
      {{"--decimal"}, "--decimal takes 'dot' or 'comma'"},
      {{"-o", ""}, "option '-o' needs a file name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    EXPECT_EQ(ParseArguments(c.args).error, c.error);
  }
}

// One accepted command line for batch work. An empty outputFile stands for standard output, which
// is both the default and the result of "-o -".
struct BatchOptionCase {
  const char* name;
  std::vector<std::string_view> args;
  zandrix::cli::OutputFormat format;
  int jobs;
  std::vector<std::string> inputFiles;
  std::string outputFile;
};

// A job count of 0 is kept as 0 in the options rather than replaced by a number of cores. Input
// files stay in the order given, and "-" stays in the list as it is.
TEST(CliOptions, ReadsBatchOptions) {
  using zandrix::cli::OutputFormat;
  const BatchOptionCase cases[] = {
      {"defaults", {}, OutputFormat::Text, 1, {}, ""},
      {"formats and jobs", {"--format", "jsonl", "-j", "0"}, OutputFormat::JsonLines, 0, {}, ""},
      {"attached values",
       {"--format=csv", "-j4", "-fa.txt", "-oout.csv"},
       OutputFormat::Csv,
       4,
       {"a.txt"},
       "out.csv"},
      {"files keep their order, '-' is standard input",
       {"-f", "b", "--file", "-", "--file=a"},
       OutputFormat::Text,
       1,
       {"b", "-", "a"},
       ""},
      {"a file named like a negative number",
       {"-f", "-1", "--jobs=2"},
       OutputFormat::Text,
       2,
       {"-1"},
       ""},
      {"'-o -' is standard output", {"--output", "-"}, OutputFormat::Text, 1, {}, ""},
  };
  for (const BatchOptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = ParseArguments(c.args);
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.format, c.format);
    EXPECT_EQ(result.options.jobs, c.jobs);
    EXPECT_EQ(result.options.inputFiles, c.inputFiles);
    EXPECT_EQ(result.options.outputFile, c.outputFile);
    // This also shows that the "-1" after "-f" was taken as a file name and not as a coefficient.
    EXPECT_TRUE(result.options.coefficients.empty());
  }
}

// A plus sign and leading zeros are accepted, so "+0007" gives 7. The last row is 2^63 - 1, the
// largest value a 64-bit signed number holds; one more is refused in the tests above.
TEST(CliOptions, ReadsFirstLineAndHeader) {
  const struct {
    std::vector<std::string_view> args;
    long long firstLine;
    bool csvHeader;
  } cases[] = {
      {{}, 1, true},
      {{"--first-line", "200001", "--no-header"}, 200001, false},
      {{"--first-line=+0007"}, 7, true},
      {{"--first-line", "9223372036854775807", "-f", "a"}, 9223372036854775807, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const auto result = ParseArguments(c.args);
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.options.firstLine, c.firstLine);
    EXPECT_EQ(result.options.csvHeader, c.csvHeader);
  }
}

// The lone "1" would be too few coefficients for an equation, yet with --help it gives no error.
TEST(CliOptions, HelpAndVersionNeedNoCoefficients) {
  EXPECT_TRUE(ParseArguments({"--help"}).options.showHelp);
  EXPECT_TRUE(ParseArguments({"--version"}).options.showVersion);
  EXPECT_EQ(ParseArguments({"--help", "1"}).error, "");
}

}  // namespace

namespace {

// After "--" the word --exact is a coefficient like the others, and with "1" and "2" it makes up
// the three that are needed, so the mode stays off. As a real option it works before or after the
// coefficients but takes no value.
TEST(CliOptions, ExactModeIsOptIn) {
  EXPECT_FALSE(ParseArguments({"1", "2", "3"}).options.exact);
  const auto exact = ParseArguments({"--exact", "-p", "18", "1", "-4", "5", "-2"});
  ASSERT_EQ(exact.error, "");
  EXPECT_TRUE(exact.options.exact);
  EXPECT_EQ(exact.options.precision, 18);
  EXPECT_EQ(exact.options.coefficients, (std::vector<std::string>{"1", "-4", "5", "-2"}));
  EXPECT_TRUE(ParseArguments({"1", "2", "3", "--exact"}).options.exact);
  EXPECT_NE(ParseArguments({"--exact=yes", "1", "2", "3"}).error, "");
  EXPECT_FALSE(ParseArguments({"--", "--exact", "1", "2"}).options.exact);
  EXPECT_NE(zandrix::cli::UsageText().find("--exact"), std::string::npos);
}

// --working asks for the working and, as --forms does, the exact mode with it; nothing else does.
TEST(CliOptions, WorkingImpliesTheExactMode) {
  const auto working = ParseArguments({"--working", "1", "2", "3"});
  ASSERT_EQ(working.error, "");
  EXPECT_TRUE(working.options.working);
  EXPECT_TRUE(working.options.exact);
  // The implied mode is exact alone: --working must not switch on forms, nor do --exact and
  // --forms switch on working.
  EXPECT_FALSE(working.options.forms);
  EXPECT_FALSE(ParseArguments({"--exact", "--forms", "1", "2", "3"}).options.working);
  EXPECT_NE(ParseArguments({"--working=1", "1", "2", "3"}).error, "");
}

}  // namespace
