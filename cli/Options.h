#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MessageTexts.h"

namespace zandrix::cli {

enum class OutputFormat { Text, JsonLines, Csv };

// The decimal separator of input and output, as the window's "Decimal point" group.
enum class DecimalPoint { Dot, Comma };

constexpr char SeparatorOf(DecimalPoint point) {
  return point == DecimalPoint::Comma ? ',' : '.';
}

struct Options {
  int precision = 4;  // significant digits, kMinPrecision to kMaxPrecision
  DecimalPoint decimalPoint = DecimalPoint::Dot;
  Language language = Language::English;
  OutputFormat format = OutputFormat::Text;
  int jobs = 1;             // 0: one worker per available core
  bool exact = false;       // the exact-roots mode
  bool forms = false;       // each root also as its exact form; implies exact
  bool working = false;     // the working after the roots; implies exact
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

// Reads the command line (without the program name) as the option table defines it. An
// argument that starts with "-" followed by a digit or the decimal separator is a coefficient,
// never an option; "--" ends the options.
ParseResult ParseArguments(const std::vector<std::string_view>& args);

// The text of --help.
std::string UsageText();

}  // namespace zandrix::cli
