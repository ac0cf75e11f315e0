/*
 * Turns the command-line arguments into Options and builds the --help text, both from the entries
 * of OptionTable. ParseArguments first lets FinalDecimalSeparator scan the arguments for the
 * separator, then walks them in order: each is a coefficient, the "--" mark, an option or an
 * option's value. ReadValue checks a value before the entry's apply stores it. The first error
 * ends the walk, and the rules that combine options are checked only after it.
 */
#include "Options.h"

#include <limits>
#include <optional>

#include "InputChunk.h"
#include "OptionTable.h"

namespace zandrix::cli {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// What an option's value reads as: an optional sign and decimal digits, nothing else.
enum class IntegerText { InRange, BeyondLongLong, NotInteger };

// Builds the magnitude first and applies the sign last, so the lowest long long, whose magnitude
// exceeds the maximum, counts as beyond. Digits are still checked once the number is beyond, so a
// long number with a letter at its end is NotInteger and not a range error.
IntegerText ParseInteger(std::string_view text, long long& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  // Catches an empty text and a lone sign alike.
  if (i == text.size())
    return IntegerText::NotInteger;
  constexpr long long kMax = std::numeric_limits<long long>::max();
  bool beyond = false;
  value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i]))
      return IntegerText::NotInteger;
    const int digit = text[i] - '0';
    // Tested before multiplying, because signed overflow is undefined. The maximum ends in 5807:
    // after 922337203685477580 a 7 still fits, since (max - 7) / 10 is that same number, but for
    // an 8 the limit is one lower and the number is beyond.
    beyond = beyond || value > (kMax - digit) / 10;
    if (!beyond)
      value = value * 10 + digit;
  }
  if (negative)
    value = -value;
  return beyond ? IntegerText::BeyondLongLong : IntegerText::InRange;
}

// Splits "--name=value" into its parts; other arguments have no inline value.
struct Split {
  // Keeps its leading dashes, which FindOption needs to tell a long name from a letter.
  std::string_view name;
  // "--file=" gives an empty value, which is not the same as nullopt, a value not given inline.
  std::optional<std::string_view> value;
};
// Cuts at the first '=', so "--file=a=b" has the value "a=b".
Split SplitLongOption(std::string_view arg) {
  if (arg.starts_with("--")) {
    if (const std::size_t eq = arg.find('='); eq != std::string_view::npos)
      return {arg.substr(0, eq), arg.substr(eq + 1)};
  }
  return {arg, std::nullopt};
}

// Long names must match in full; abbreviations are not accepted. A letter matches only a text of
// exactly two characters, so "-p5" finds nothing here and ParseArguments splits it.
const OptionDefinition* FindOption(std::string_view name) {
  for (const OptionDefinition& option : OptionTable()) {
    if (name.starts_with("--")
            ? name.substr(2) == option.longName
            : name.size() == 2 && option.shortName != '\0' && name[1] == option.shortName)
      return &option;
  }
  return nullptr;
}

// For --jobs: "--jobs takes a whole number from 0 (every core) to 1024".
std::string RangeError(const OptionDefinition& option) {
  std::string error = LongFlag(option) + " takes a whole number from " + std::to_string(option.min);
  if (!option.minMeaning.empty())
    error.append(" (").append(option.minMeaning).append(")");
  return error + " to " + std::to_string(option.max);
}

std::string ChoiceError(const OptionDefinition& option) {
  std::string error = LongFlag(option) + " takes ";
  for (std::size_t i = 0; i < option.choices.size(); ++i) {
    // Only the last word follows " or ": 'text', 'jsonl' or 'csv'.
    if (i > 0)
      error.append(i + 1 == option.choices.size() ? " or " : ", ");
    error.append("'").append(option.choices[i]).append("'");
  }
  return error;
}

// Reads `given` (nullopt: the command line ended before it) as `option`'s value, as typed by
// `name`; false with the usage error set when it is none.
bool ReadValue(const OptionDefinition& option, std::string_view name,
               std::optional<std::string_view> given, OptionValue& value, std::string& error) {
  // Without valueNeeded a missing value goes on to the switch, where a Number answers with its
  // range and a Choice with its words.
  if (!given && !option.valueNeeded.empty()) {
    error = "option '" + std::string(name) + "' needs " + std::string(option.valueNeeded);
    return false;
  }
  switch (option.kind) {
    case ValueKind::None:
      return true;
    case ValueKind::Number: {
      const IntegerText read = given ? ParseInteger(*given, value.number) : IntegerText::NotInteger;
      if (read == IntegerText::NotInteger && given && !option.numberNoun.empty()) {
        error = std::string(option.numberNoun) + " must be a whole number, not '" +
                std::string(*given) + "'";
        return false;
      }
      if (read != IntegerText::InRange || value.number < option.min || value.number > option.max) {
        error = RangeError(option);
        return false;
      }
      return true;
    }
    case ValueKind::Choice:
      for (std::size_t i = 0; given && i < option.choices.size(); ++i) {
        if (*given == option.choices[i]) {
          value.choice = i;
          return true;
        }
      }
      error = ChoiceError(option);
      return false;
    case ValueKind::File:
      // The File entries all set valueNeeded, so a missing value has already returned and `given`
      // can be read. What is caught here is a value that is present but empty.
      if (given->empty()) {
        error = "option '" + std::string(name) + "' needs " + std::string(option.valueNeeded);
        return false;
      }
      value.text = *given;
      return true;
  }
  return false;
}

// The separator in force decides which arguments are negative numbers, so it is settled
// before any argument is classified, whatever the order of the options.
char FinalDecimalSeparator(const std::vector<std::string_view>& args) {
  const OptionDefinition* const decimal = FindOption("--decimal");
  Options settled;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--")
      break;
    const Split split = SplitLongOption(args[i]);
    if (FindOption(split.name) != decimal)
      continue;
    std::optional<std::string_view> given = split.value;
    if (!given && i + 1 < args.size())
      given = args[++i];
    OptionValue value;
    std::string unused;
    // Each valid value overwrites the one before, so the last one counts. An invalid value leaves
    // the separator as it was; reporting errors is left to ParseArguments.
    if (ReadValue(*decimal, split.name, given, value, unused))
      decimal->apply(settled, value);
  }
  return SeparatorOf(settled.decimalPoint);
}

// Replaces the first `placeholder` in `text`, if any, with `value`.
void Fill(std::string& text, std::string_view placeholder, const std::string& value) {
  if (const std::size_t at = text.find(placeholder); at != std::string::npos)
    text.replace(at, placeholder.size(), value);
}

// The --help line of an option: its names in a column 24 wide (wider names push the text on),
// then its help text, each further line of it indented to the column.
void AppendHelp(std::string& text, const OptionDefinition& option) {
  constexpr std::size_t kColumn = 24;
  // Six blanks take the place of "  -p, ", so long names line up with or without a letter.
  std::string names = option.shortName != '\0' ? "  " + ShortFlag(option) + ", " : "      ";
  names += LongFlag(option);
  if (const std::string argument = ArgumentText(option); !argument.empty())
    names += " " + argument;
  // Leaves at least two blanks before the help text. "  -p, --precision N" is 19 wide and gets 5;
  // "      --decimal dot|comma" is 25 wide and gets 2. The test also keeps the unsigned
  // subtraction from wrapping.
  text += names + std::string(names.size() + 2 > kColumn ? 2 : kColumn - names.size(), ' ');
  std::string filled(option.help);
  Fill(filled, "{range}", RangeText(option));
  // A fresh Options supplies the default, so the help follows the initializers in Options.h.
  if (option.shownDefault)
    Fill(filled, "{default}", option.shownDefault(Options{}));
  std::string_view help = filled;
  for (;;) {
    const std::size_t newline = help.find('\n');
    std::string_view line = help.substr(0, newline);
    text.append(line);
    text.push_back('\n');
    if (newline == std::string_view::npos)
      break;
    help.remove_prefix(newline + 1);
    text.append(kColumn, ' ');
  }
}

}  // namespace

ParseResult ParseArguments(const std::vector<std::string_view>& args) {
  ParseResult result;
  Options& options = result.options;
  const char separator = FinalDecimalSeparator(args);
  bool optionsEnded = false;
  bool firstLineGiven = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // A lone "-" and an empty argument count as coefficients. With a decimal comma "-,5" is a
    // coefficient too, while "-.5" is taken for an option.
    const bool looksLikeOption =
        arg.size() > 1 && arg[0] == '-' && !IsDigit(arg[1]) && arg[1] != separator;
    if (optionsEnded || !looksLikeOption) {
      options.coefficients.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }

    Split split = SplitLongOption(arg);
    const OptionDefinition* option = FindOption(split.name);
    if (!option && arg[1] != '-') {  // a short option's value may follow it: -p5, -fFILE
      option = FindOption(arg.substr(0, 2));
      if (option && option->kind != ValueKind::None) {
        // "-p5" becomes the name "-p" with the value "5". A flag's letter with text after it, such
        // as "-hx", is not split and ends as an unknown option.
        split = {arg.substr(0, 2), arg.substr(2)};
      } else {
        option = nullptr;
      }
    }
    // A flag takes no inline value, so "--exact=1" is refused.
    if (!option || (option->kind == ValueKind::None && split.value)) {
      result.error = "unknown option '" + std::string(arg) + "'";
      return result;
    }
    std::optional<std::string_view> given = split.value;
    // The next argument is taken even if it starts with '-', which lets "-f -" name standard
    // input.
    if (!given && option->kind != ValueKind::None && i + 1 < args.size())
      given = args[++i];
    OptionValue value;
    if (!ReadValue(*option, split.name, given, value, result.error))
      return result;
    option->apply(options, value);
    firstLineGiven = firstLineGiven || option->longName == "first-line";
  }

  // Help and version skip the checks on combinations below, but an error in an option has already
  // returned.
  if (options.showHelp || options.showVersion)
    return result;
  if (!options.coefficients.empty() && !options.inputFiles.empty()) {
    result.error = "coefficients and --file cannot be combined";
  } else if (!options.coefficients.empty() && firstLineGiven) {
    result.error = "coefficients and --first-line cannot be combined";
  } else if (!options.coefficients.empty() && options.coefficients.size() != 3 &&
             options.coefficients.size() != 4) {
    result.error =
        "expected 3 or 4 coefficients, found " + std::to_string(options.coefficients.size());
  }
  return result;
}

std::string UsageText() {
  std::string text =
      "Usage: zandrix-solve [OPTIONS] [--] [A B C | A B C D]\n"
      "Solve a x^2 + b x + c = 0 (three coefficients) or a x^3 + b x^2 + c x + d = 0 (four).\n"
      "An empty coefficient counts as 0. Without coefficients, equations are read from the\n"
      "files given with --file, or from standard input, one a line, fields separated by\n"
      "spaces or tabs; empty lines and lines starting with '#' are skipped.\n"
      "\n"
      "Options:\n";
  for (const OptionDefinition& option : OptionTable()) AppendHelp(text, option);
  // The shift by 20 divides by 1048576, so the limit is shown in whole MiB.
  text +=
      "\n"
      "A coefficient may start with '-'; '--' ends the options. A line may hold up to\n" +
      std::to_string(kMaxLineLength >> 20) +
      " MiB; a longer one is reported and skipped.\n"
      "Exit status: 0 all equations solved, 1 at least one failed or the output could not\n"
      "be written, 2 usage error or unreadable input file.\n";
  return text;
}

}  // namespace zandrix::cli
