// zandrix-solve: solves equations from the command line or standard input and writes the same
// blocks the window appends to its output pane.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "EquationRunner.h"
#include "FdOutput.h"
#include "LineReader.h"
#include "MessageTexts.h"
#include "Options.h"
#include "Separators.h"
#include "Version.h"

namespace {

using namespace zandrix;
using namespace zandrix::cli;

constexpr std::string_view kProgram = "zandrix-solve";

// Diagnostics follow everything already written to standard output, so that a terminal or a
// merged log shows them next to the block they concern.
void Report(FdOutput& out, std::string_view prefix, std::string_view message) {
  out.Flush();
  std::string text;
  text.reserve(prefix.size() + message.size() + 1);
  text.append(prefix).append(message).push_back('\n');
  WriteAll(2, text);
}

std::string FaultText(Fault fault) {
  return std::string(FaultMessage(fault)) + ".";
}

// Reports a failed request; returns whether it was solved.
bool Conclude(const RunResult& result, FdOutput& out, std::string_view prefix) {
  switch (result.outcome) {
    case Outcome::Solved:
      return true;
    case Outcome::InputError:
      Report(out, prefix, SInputError);
      return false;
    case Outcome::Fault:
      Report(out, prefix, FaultText(result.fault));
      return false;
  }
  return false;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool SolveStream(FdOutput& out, const PrecisionSource& precision, bool exact) {
  LineReader reader(0);
  std::string_view line;
  std::array<std::string_view, 4> fields;
  std::string prefix;
  bool allSolved = true;
  for (long long number = 1; reader.Next(line); ++number) {
    // Tolerate files saved with CR LF line ends.
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);

    std::size_t count = 0;
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && IsBlank(line[i])) ++i;
      if (i == line.size())
        break;
      if (count == 0 && line[i] == '#')
        break;  // a comment line
      const std::size_t start = i;
      while (i < line.size() && !IsBlank(line[i])) ++i;
      if (count < fields.size())
        fields[count] = line.substr(start, i - start);
      ++count;
    }
    if (count == 0)
      continue;

    prefix = "line " + std::to_string(number) + ": ";
    if (count != 3 && count != 4) {
      Report(out, prefix, "expected 3 or 4 coefficients, found " + std::to_string(count));
      allSolved = false;
      continue;
    }
    allSolved &=
        Conclude(SolveFields(std::span(fields.data(), count), out, precision, exact), out, prefix);
  }
  if (reader.Failed()) {
    Report(out, std::string(kProgram) + ": ", "error reading standard input");
    allSolved = false;
  }
  return allSolved;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const ParseResult parsed = ParseArguments(args);
  FdOutput out(1);
  if (!parsed.error.empty()) {
    Report(out, std::string(kProgram) + ": ",
           parsed.error + "\nTry 'zandrix-solve --help' for more information.");
    return 2;
  }
  const Options& options = parsed.options;
  if (options.showHelp) {
    return WriteAll(1, UsageText()) ? 0 : 1;
  }
  if (options.showVersion) {
    out.AppendLine(std::string(kProgram) + " " + std::string(kVersion));
    return out.Flush() ? 0 : 1;
  }

  SetDecimalPoint(options.decimalPoint);
  Language = static_cast<std::uint8_t>(options.language);
  SetMessageLanguage(Language);
  const FixedPrecision precision(options.precision);

  bool allSolved;
  if (options.coefficients.empty()) {
    allSolved = SolveStream(out, precision, options.exact);
  } else {
    std::vector<std::string_view> fields(options.coefficients.begin(), options.coefficients.end());
    allSolved = Conclude(SolveFields(fields, out, precision, options.exact), out, "");
  }
  if (!out.Flush()) {
    WriteAll(2, "zandrix-solve: error writing standard output\n");
    return 1;
  }
  return allSolved ? 0 : 1;
}
