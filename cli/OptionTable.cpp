#include "OptionTable.h"

#include <array>
#include <limits>

#include "FormatNumber.h"

namespace zandrix::cli {
namespace {

using namespace std::string_view_literals;

// In the order of DecimalPoint, Language and OutputFormat.
constexpr std::array kDecimalWords{"dot"sv, "comma"sv};
constexpr std::array kLanguageWords{"en"sv, "nl"sv};
constexpr std::array kFormatWords{"text"sv, "jsonl"sv, "csv"sv};
static_assert(static_cast<std::size_t>(DecimalPoint::Comma) + 1 == kDecimalWords.size());
static_assert(static_cast<std::size_t>(Language::Dutch) + 1 == kLanguageWords.size());
static_assert(static_cast<std::size_t>(OutputFormat::Csv) + 1 == kFormatWords.size());

constexpr long long kMaxJobs = 1024;

using Kind = ValueKind;
using Completion = ValueCompletion;
using Value = OptionValue;

constexpr std::array kOptions{
    OptionDefinition{'p',
                     "precision",
                     Kind::Number,
                     "N",
                     {},
                     kMinPrecision,
                     kMaxPrecision,
                     {},
                     "a number of digits",
                     "precision",
                     "significant digits, {range} (default 4)",
                     Completion::Words,
                     [](Options& o, const Value& v) { o.precision = static_cast<int>(v.number); }},
    OptionDefinition{
        '\0',
        "decimal",
        Kind::Choice,
        {},
        kDecimalWords,
        0,
        0,
        {},
        {},
        {},
        "decimal separator of input and output (default dot)",
        Completion::Words,
        [](Options& o, const Value& v) { o.decimalPoint = static_cast<DecimalPoint>(v.choice); }},
    OptionDefinition{
        '\0',
        "language",
        Kind::Choice,
        {},
        kLanguageWords,
        0,
        0,
        {},
        {},
        {},
        "language of the result texts (default en)",
        Completion::Words,
        [](Options& o, const Value& v) { o.language = static_cast<Language>(v.choice); }},
    OptionDefinition{'\0',
                     "exact",
                     Kind::None,
                     {},
                     {},
                     0,
                     0,
                     {},
                     {},
                     {},
                     "exact roots: the classification decided exactly and every\n"
                     "printed digit correctly rounded; no arithmetic faults",
                     Completion::None,
                     [](Options& o, const Value&) { o.exact = true; }},
    OptionDefinition{'\0',
                     "forms",
                     Kind::None,
                     {},
                     {},
                     0,
                     0,
                     {},
                     {},
                     {},
                     "with --exact, and each root also as its exact form:\n"
                     "7/3, (3 + sqrt(5))/2, cbrt( ), cos(acos( )/3)",
                     Completion::None,
                     [](Options& o, const Value&) {
                       o.forms = true;
                       o.exact = true;
                     }},
    OptionDefinition{
        '\0',
        "format",
        Kind::Choice,
        {},
        kFormatWords,
        0,
        0,
        {},
        {},
        {},
        "the transcript (default), one JSON object a line, or\n"
        "CSV with a header row (';' between fields with --decimal comma)",
        Completion::Words,
        [](Options& o, const Value& v) { o.format = static_cast<OutputFormat>(v.choice); }},
    OptionDefinition{'f',
                     "file",
                     Kind::File,
                     "FILE",
                     {},
                     0,
                     0,
                     {},
                     "a file name ('-' for standard input)",
                     {},
                     "read equations from FILE ('-' standard input); repeatable",
                     Completion::Files,
                     [](Options& o, const Value& v) { o.inputFiles.emplace_back(v.text); }},
    OptionDefinition{'o',
                     "output",
                     Kind::File,
                     "FILE",
                     {},
                     0,
                     0,
                     {},
                     "a file name",
                     {},
                     "write to FILE, replacing it only when the run completes",
                     Completion::Files,
                     [](Options& o, const Value& v) {
                       o.outputFile = v.text == "-" ? "" : std::string(v.text);
                     }},
    OptionDefinition{'j',
                     "jobs",
                     Kind::Number,
                     "N",
                     {},
                     0,
                     kMaxJobs,
                     "every core",
                     {},
                     {},
                     "solve on N threads, 0 for every core (default 1); the output\n"
                     "is the same, in input order",
                     Completion::Cores,
                     [](Options& o, const Value& v) { o.jobs = static_cast<int>(v.number); }},
    OptionDefinition{'\0',
                     "first-line",
                     Kind::Number,
                     "N",
                     {},
                     1,
                     std::numeric_limits<long long>::max(),
                     {},
                     {},
                     {},
                     "number the first line of every input N (default 1), as for\n"
                     "a piece that starts at line N of a larger input",
                     Completion::None,
                     [](Options& o, const Value& v) { o.firstLine = v.number; }},
    OptionDefinition{'\0',
                     "no-header",
                     Kind::None,
                     {},
                     {},
                     0,
                     0,
                     {},
                     {},
                     {},
                     "leave out the CSV header row",
                     Completion::None,
                     [](Options& o, const Value&) { o.csvHeader = false; }},
    OptionDefinition{'h',
                     "help",
                     Kind::None,
                     {},
                     {},
                     0,
                     0,
                     {},
                     {},
                     {},
                     "show this text and exit",
                     Completion::None,
                     [](Options& o, const Value&) { o.showHelp = true; }},
    OptionDefinition{'\0',
                     "version",
                     Kind::None,
                     {},
                     {},
                     0,
                     0,
                     {},
                     {},
                     {},
                     "show the version and exit",
                     Completion::None,
                     [](Options& o, const Value&) { o.showVersion = true; }},
};

}  // namespace

std::span<const OptionDefinition> OptionTable() {
  return kOptions;
}

std::string LongFlag(const OptionDefinition& option) {
  return "--" + std::string(option.longName);
}

std::string ShortFlag(const OptionDefinition& option) {
  return option.shortName == '\0' ? std::string() : std::string{'-', option.shortName};
}

std::string RangeText(const OptionDefinition& option) {
  return std::to_string(option.min) + " to " + std::to_string(option.max);
}

std::string ArgumentText(const OptionDefinition& option) {
  if (option.kind != ValueKind::Choice)
    return std::string(option.argument);
  std::string text;
  for (const std::string_view word : option.choices) {
    if (!text.empty())
      text.push_back('|');
    text.append(word);
  }
  return text;
}

}  // namespace zandrix::cli
