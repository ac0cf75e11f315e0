#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandrix::cli {

enum class OutputFormat { Text, JsonLines, Csv };

struct Options {
  int precision = 4;     // already clamped into 2..18
  int decimalPoint = 0;  // 0 dot, 1 comma, as the window's "Decimal point" group
  int language = 0;      // 0 English, 1 Dutch
  OutputFormat format = OutputFormat::Text;
  int jobs = 1;             // 0: one worker per available core
  bool exact = false;       // the exact-roots mode
  bool forms = false;       // each root also as its exact form; implies exact
  long long firstLine = 1;  // number of the first line of every input, 1 or more
  bool csvHeader = true;    // the CSV header row before the first record
  bool showHelp = false;
  bool showVersion = false;
  std::vector<std::string> coefficients;  // empty: read equations from the input files
  std::vector<std::string> inputFiles;    // "-" is standard input; none given: standard input
  std::string outputFile;                 // empty: standard output
};

struct ParseResult {
  Options options;
  std::string error;  // non-empty: a usage error, in English
};

// Reads the command line (without the program name). An argument that starts with "-"
// followed by a digit or the decimal separator is a coefficient, never an option; "--" ends
// the options.
ParseResult ParseArguments(const std::vector<std::string_view>& args);

// The text of --help.
std::string UsageText();

}  // namespace zandrix::cli
