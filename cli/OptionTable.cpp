/*
 * Holds one constant table that describes the command-line options, and small functions that turn
 * an entry into text for help and errors. Each entry pairs its data with captureless lambdas:
 * apply stores a value in Options, and shownDefault prints a default from the Options it is given.
 * The apply functions cast without checking, so a value has to pass ReadValue in Options.cpp
 * first; flags ignore the value they are handed.
 */
#include "OptionTable.h"

#include <array>

#include "FormatNumber.h"
#include "InputChunk.h"

namespace zandrix::cli {
namespace {

using namespace std::string_view_literals;

// In the order of DecimalPoint, Language and OutputFormat.
constexpr std::array kDecimalWords{"dot"sv, "comma"sv};
constexpr std::array kLanguageWords{"en"sv, "nl"sv};
constexpr std::array kFormatWords{"text"sv, "jsonl"sv, "csv"sv};
// A word's index is cast straight to its enum and back, so words and enumerators must keep the
// same order. The asserts compare only the last enumerator named here with the word count (Comma
// is 1, and 1 + 1 == 2 words); they do not notice two swapped words.
static_assert(static_cast<std::size_t>(DecimalPoint::Comma) + 1 == kDecimalWords.size());
static_assert(static_cast<std::size_t>(Language::Dutch) + 1 == kLanguageWords.size());
static_assert(static_cast<std::size_t>(OutputFormat::Csv) + 1 == kFormatWords.size());

// Small enough that the cast to int in the apply of --jobs loses nothing.
constexpr long long kMaxJobs = 1024;

using Kind = ValueKind;
using Completion = ValueCompletion;
using Value = OptionValue;

// Members an entry does not name keep their defaults, so one without a kind is a flag. A File
// entry must set valueNeeded: ReadValue relies on it to stop before it reads a value that was not
// given. A Number without it, such as --jobs, answers a missing value with its range error. The
// names "decimal" and "first-line" are also looked up in Options.cpp and have to change there too.
constexpr std::array kOptions{
    OptionDefinition{
        .shortName = 'p',
        .longName = "precision",
        .kind = Kind::Number,
        .argument = "N",
        .min = kMinPrecision,
        .max = kMaxPrecision,
        .valueNeeded = "a number of digits",
        .numberNoun = "precision",
        .help = "significant digits, {range} (default {default})",
        .shownDefault = [](const Options& o) { return std::to_string(o.precision); },
        .completion = Completion::Words,
        .apply = [](Options& o, const Value& v) { o.precision = static_cast<int>(v.number); },
    },
    OptionDefinition{
        .longName = "decimal",
        .kind = Kind::Choice,
        .choices = kDecimalWords,
        .help = "decimal separator of input and output (default {default})",
        .shownDefault =
            [](const Options& o) {
              // The reverse of the cast in apply: the enumerator's number is the index of its
              // word, so Dot gives "dot".
              return std::string(kDecimalWords[static_cast<std::size_t>(o.decimalPoint)]);
            },
        .completion = Completion::Words,
        .apply = [](Options& o,
                    const Value& v) { o.decimalPoint = static_cast<DecimalPoint>(v.choice); },
    },
    OptionDefinition{
        .longName = "language",
        .kind = Kind::Choice,
        .choices = kLanguageWords,
        .help = "language of the result texts (default {default})",
        .shownDefault =
            [](const Options& o) {
              return std::string(kLanguageWords[static_cast<std::size_t>(o.language)]);
            },
        .completion = Completion::Words,
        .apply = [](Options& o, const Value& v) { o.language = static_cast<Language>(v.choice); },
    },
    OptionDefinition{
        .longName = "exact",
        .help = "exact roots: the classification decided exactly and every\n"
                "printed digit correctly rounded; no arithmetic faults",
        .apply = [](Options& o, const Value&) { o.exact = true; },
    },
    OptionDefinition{
        .longName = "forms",
        .help = "with --exact, and each root also as its exact form:\n"
                "7/3, (3 + sqrt(5))/2, cbrt( ), cos(acos( )/3)",
        .apply =
            [](Options& o, const Value&) {
              // Turns on exact as well, so that the result does not depend on whether --exact is
              // given, before or after. No entry sets either field back to false.
              o.forms = true;
              o.exact = true;
            },
    },
    OptionDefinition{
        .longName = "working",
        .help = "with --exact, and the working after the roots: the\n"
                "discriminant, vertex or turning and inflection points,\n"
                "and the factored form",
        .apply =
            [](Options& o, const Value&) {
              // Independent of forms: each flag sets its own field, so both can be given together.
              o.working = true;
              o.exact = true;
            },
    },
    OptionDefinition{
        .longName = "format",
        .kind = Kind::Choice,
        .choices = kFormatWords,
        .help = "the transcript (default), one JSON object a line, or\n"
                "CSV with a header row (';' between fields with --decimal comma)",
        .completion = Completion::Words,
        .apply = [](Options& o, const Value& v) { o.format = static_cast<OutputFormat>(v.choice); },
    },
    OptionDefinition{
        .shortName = 'f',
        .longName = "file",
        .kind = Kind::File,
        .argument = "FILE",
        .valueNeeded = "a file name ('-' for standard input)",
        .help = "read equations from FILE ('-' standard input); repeatable",
        .completion = Completion::Files,
        .apply = [](Options& o, const Value& v) { o.inputFiles.emplace_back(v.text); },
    },
    OptionDefinition{
        .shortName = 'o',
        .longName = "output",
        .kind = Kind::File,
        .argument = "FILE",
        .valueNeeded = "a file name",
        .help = "write to FILE, replacing it only when the run completes",
        .completion = Completion::Files,
        .apply = [](Options& o,
                    const Value& v) { o.outputFile = v.text == "-" ? "" : std::string(v.text); },
    },
    OptionDefinition{
        .shortName = 'j',
        .longName = "jobs",
        .kind = Kind::Number,
        .argument = "N",
        .min = 0,
        .max = kMaxJobs,
        .minMeaning = "every core",
        .help = "solve on N threads, 0 for every core (default {default}); the output\n"
                "is the same, in input order",
        .shownDefault = [](const Options& o) { return std::to_string(o.jobs); },
        .completion = Completion::Cores,
        .apply = [](Options& o, const Value& v) { o.jobs = static_cast<int>(v.number); },
    },
    OptionDefinition{
        .longName = "first-line",
        .kind = Kind::Number,
        .argument = "N",
        .min = 1,
        .max = kMaxLineNumber,
        .help = "number the first line of every input N (default {default}), as for\n"
                "a piece that starts at line N of a larger input",
        .shownDefault = [](const Options& o) { return std::to_string(o.firstLine); },
        .apply = [](Options& o, const Value& v) { o.firstLine = v.number; },
    },
    OptionDefinition{
        .longName = "no-header",
        .help = "leave out the CSV header row",
        .apply = [](Options& o, const Value&) { o.csvHeader = false; },
    },
    OptionDefinition{
        .shortName = 'h',
        .longName = "help",
        .help = "show this text and exit",
        .apply = [](Options& o, const Value&) { o.showHelp = true; },
    },
    OptionDefinition{
        .longName = "version",
        .help = "show the version and exit",
        .apply = [](Options& o, const Value&) { o.showVersion = true; },
    },
};

}  // namespace

// The table has static storage, so pointers to its entries, as FindOption returns them, stay valid
// for the whole run.
std::span<const OptionDefinition> OptionTable() {
  return kOptions;
}

std::string LongFlag(const OptionDefinition& option) {
  return "--" + std::string(option.longName);
}

// Empty for an option without a letter, so callers test shortName before they add separators. The
// braces build a string of two characters, such as "-p".
std::string ShortFlag(const OptionDefinition& option) {
  return option.shortName == '\0' ? std::string() : std::string{'-', option.shortName};
}

// Reads min and max whatever the kind, so a flag gives "0 to 0"; AppendHelp shows the result only
// where the help text contains "{range}". For --jobs it is "0 to 1024".
std::string RangeText(const OptionDefinition& option) {
  return std::to_string(option.min) + " to " + std::to_string(option.max);
}

// Only a Choice builds its text from its words, such as "text|jsonl|csv". Other kinds return
// argument, which is empty for a flag, and AppendHelp then adds nothing after the name.
std::string ArgumentText(const OptionDefinition& option) {
  if (option.kind != ValueKind::Choice)
    return std::string(option.argument);
  std::string text;
  for (const std::string_view word : option.choices) {
    // Text that is still empty marks the first word, which gets no bar before it; this relies on
    // the first choice not being an empty word.
    if (!text.empty())
      text.push_back('|');
    text.append(word);
  }
  return text;
}

}  // namespace zandrix::cli
