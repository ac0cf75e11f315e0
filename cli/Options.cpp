#include "Options.h"

#include <limits>
#include <optional>

#include "FormatNumber.h"

namespace zandrix::cli {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// An optional sign and decimal digits, nothing else; huge values saturate (they clamp anyway).
std::optional<long long> ParseInteger(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  if (i == text.size())
    return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i]))
      return std::nullopt;
    if (value < std::numeric_limits<int>::max())
      value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

// A line number: decimal digits with an optional '+', 1 up to the largest long long; nullopt for
// anything else, a value beyond that range included (a saturated number would misname every line).
std::optional<long long> ParseLineNumber(std::string_view text) {
  if (text.starts_with('+'))
    text.remove_prefix(1);
  if (text.empty())
    return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (!IsDigit(c))
      return std::nullopt;
    const int digit = c - '0';
    if (value > (std::numeric_limits<long long>::max() - digit) / 10)
      return std::nullopt;
    value = value * 10 + digit;
  }
  if (value < 1)
    return std::nullopt;
  return value;
}

constexpr long long kMaxJobs = 1024;

// Short options whose value may follow without a blank: -p5, -j2, -fFILE, -oFILE.
bool TakesValue(char letter) {
  return letter == 'p' || letter == 'j' || letter == 'f' || letter == 'o';
}

// Splits "--name=value" into its parts; other arguments have no inline value.
struct Split {
  std::string_view name;
  std::optional<std::string_view> value;
};
Split SplitLongOption(std::string_view arg) {
  if (arg.starts_with("--")) {
    if (const std::size_t eq = arg.find('='); eq != std::string_view::npos)
      return {arg.substr(0, eq), arg.substr(eq + 1)};
  }
  return {arg, std::nullopt};
}

// The separator in force decides which arguments are negative numbers, so it is settled
// before any argument is classified, whatever the order of the options.
char FinalDecimalSeparator(const std::vector<std::string_view>& args) {
  char separator = '.';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--")
      break;
    const Split split = SplitLongOption(args[i]);
    if (split.name != "--decimal")
      continue;
    std::optional<std::string_view> value = split.value;
    if (!value && i + 1 < args.size())
      value = args[++i];
    if (value == "dot")
      separator = '.';
    if (value == "comma")
      separator = ',';
  }
  return separator;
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
    std::string name(split.name);
    if (name.size() > 2 && name[1] != '-' && TakesValue(name[1])) {  // -p5, -j2, -fFILE
      split.value = arg.substr(2);
      name = name.substr(0, 2);
    }
    auto takeValue = [&]() -> std::optional<std::string_view> {
      if (split.value)
        return split.value;
      if (i + 1 < args.size())
        return args[++i];
      return std::nullopt;
    };

    if (name == "--help" || name == "-h") {
      options.showHelp = true;
    } else if (name == "--version") {
      options.showVersion = true;
    } else if (name == "--exact" && !split.value) {
      options.exact = true;
    } else if (name == "--forms" && !split.value) {
      options.forms = true;
      options.exact = true;
    } else if (name == "-p" || name == "--precision") {
      const auto value = takeValue();
      if (!value) {
        result.error = "option '" + name + "' needs a number of digits";
        return result;
      }
      const auto digits = ParseInteger(*value);
      if (!digits) {
        result.error = "precision must be a whole number, not '" + std::string(*value) + "'";
        return result;
      }
      options.precision = ClampPrecision(*digits);
    } else if (name == "--decimal") {
      const auto value = takeValue();
      if (value == "dot") {
        options.decimalPoint = 0;
      } else if (value == "comma") {
        options.decimalPoint = 1;
      } else {
        result.error = "--decimal takes 'dot' or 'comma'";
        return result;
      }
    } else if (name == "--language") {
      const auto value = takeValue();
      if (value == "en") {
        options.language = 0;
      } else if (value == "nl") {
        options.language = 1;
      } else {
        result.error = "--language takes 'en' or 'nl'";
        return result;
      }
    } else if (name == "--format") {
      const auto value = takeValue();
      if (value == "text") {
        options.format = OutputFormat::Text;
      } else if (value == "jsonl") {
        options.format = OutputFormat::JsonLines;
      } else if (value == "csv") {
        options.format = OutputFormat::Csv;
      } else {
        result.error = "--format takes 'text', 'jsonl' or 'csv'";
        return result;
      }
    } else if (name == "-j" || name == "--jobs") {
      const auto value = takeValue();
      const auto jobs = value ? ParseInteger(*value) : std::nullopt;
      if (!jobs || *jobs < 0 || *jobs > kMaxJobs) {
        result.error =
            "--jobs takes a whole number from 0 (every core) to " + std::to_string(kMaxJobs);
        return result;
      }
      options.jobs = static_cast<int>(*jobs);
    } else if (name == "--first-line") {
      const auto value = takeValue();
      const auto first = value ? ParseLineNumber(*value) : std::nullopt;
      if (!first) {
        result.error = "--first-line takes a whole number from 1 to " +
                       std::to_string(std::numeric_limits<long long>::max());
        return result;
      }
      options.firstLine = *first;
      firstLineGiven = true;
    } else if (name == "--no-header" && !split.value) {
      options.csvHeader = false;
    } else if (name == "-f" || name == "--file") {
      const auto value = takeValue();
      if (!value || value->empty()) {
        result.error = "option '" + name + "' needs a file name ('-' for standard input)";
        return result;
      }
      options.inputFiles.emplace_back(*value);
    } else if (name == "-o" || name == "--output") {
      const auto value = takeValue();
      if (!value || value->empty()) {
        result.error = "option '" + name + "' needs a file name";
        return result;
      }
      options.outputFile = *value == "-" ? "" : std::string(*value);
    } else {
      result.error = "unknown option '" + std::string(arg) + "'";
      return result;
    }
  }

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
  return "Usage: zandrix-solve [OPTIONS] [--] [A B C | A B C D]\n"
         "Solve a x^2 + b x + c = 0 (three coefficients) or a x^3 + b x^2 + c x + d = 0 (four).\n"
         "An empty coefficient counts as 0. Without coefficients, equations are read from the\n"
         "files given with --file, or from standard input, one a line, fields separated by\n"
         "spaces or tabs; empty lines and lines starting with '#' are skipped.\n"
         "\n"
         "Options:\n"
         "  -p, --precision N     significant digits, 2 to 18 (default 4)\n"
         "      --decimal dot|comma  decimal separator of input and output (default dot)\n"
         "      --language en|nl  language of the result texts (default en)\n"
         "      --exact           exact roots: the classification decided exactly and every\n"
         "                        printed digit correctly rounded; no arithmetic faults\n"
         "      --forms           with --exact, and each root also as its exact form:\n"
         "                        7/3, (3 + sqrt(5))/2, cbrt( ), cos(acos( )/3)\n"
         "      --format text|jsonl|csv  the transcript (default), one JSON object a line, or\n"
         "                        CSV with a header row (';' between fields with --decimal comma)\n"
         "  -f, --file FILE       read equations from FILE ('-' standard input); repeatable\n"
         "  -o, --output FILE     write to FILE, replacing it only when the run completes\n"
         "  -j, --jobs N          solve on N threads, 0 for every core (default 1); the output\n"
         "                        is the same, in input order\n"
         "      --first-line N    number the first line of every input N (default 1), as for\n"
         "                        a piece that starts at line N of a larger input\n"
         "      --no-header       leave out the CSV header row\n"
         "  -h, --help            show this text and exit\n"
         "      --version         show the version and exit\n"
         "\n"
         "A coefficient may start with '-'; '--' ends the options. A line may hold up to\n"
         "16 MiB; a longer one is reported and skipped.\n"
         "Exit status: 0 all equations solved, 1 at least one failed or the output could not\n"
         "be written, 2 usage error or unreadable input file.\n";
}

}  // namespace zandrix::cli
