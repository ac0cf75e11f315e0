// zandrix-solve: solves equations from the command line, files or standard input and writes
// the blocks the window appends to its output pane, or the same results as JSON lines or CSV.
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "BatchRunner.h"
#include "EquationOutput.h"
#include "ExactLoader.h"
#include "FdIo.h"
#include "InputFiles.h"
#include "MessageTexts.h"
#include "Options.h"
#include "ReplacingFile.h"
#include "TextStyle.h"
#include "Version.h"

namespace {

using namespace zandrix;
using namespace zandrix::cli;

constexpr std::string_view kProgram = "zandrix-solve";

void Complain(std::string_view message) {
  std::string text;
  text.append(kProgram).append(": ").append(message).push_back('\n');
  WriteAll(2, text);
}

// Complain for the last word of a run that an exception stopped: it asks for no memory, which
// may be what ran out. A long message is cut.
void ComplainUnexpected(std::string_view message) {
  std::array<char, 512> text;
  std::size_t size = 0;
  for (const std::string_view part : {kProgram, std::string_view(": "), message}) {
    const std::size_t taken = std::min(part.size(), text.size() - 1 - size);
    std::copy_n(part.data(), taken, text.data() + size);
    size += taken;
  }
  text[size++] = '\n';
  WriteAll(2, std::string_view(text.data(), size));
}

// --help and --version write to standard output alone; a full disk or a closed pipe is
// still worth saying, or the exit status would be a riddle.
int WriteInformation(std::string_view text) {
  if (WriteAll(1, text))
    return 0;
  Complain(std::string("error writing standard output: ") + std::strerror(errno));
  return 1;
}

int AvailableCores() {
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof set, &set) == 0)
    return CPU_COUNT(&set);
  const unsigned count = std::thread::hardware_concurrency();
  return count > 0 ? static_cast<int>(count) : 1;
}

// Progress goes to a terminal that shows nothing else meanwhile: never into a pipe or a file,
// never over output written to the same terminal, never while someone types the input.
bool ShowsProgress(const std::vector<InputFile>& inputs, int outFd) {
  if (!::isatty(2) || ::isatty(outFd))
    return false;
  for (const InputFile& input : inputs) {
    if (::isatty(input.fd))
      return false;
  }
  return !inputs.empty();
}

long long TotalSize(const std::vector<InputFile>& inputs) {
  long long total = 0;
  for (const InputFile& input : inputs) {
    if (input.size < 0)
      return -1;
    total += input.size;
  }
  return total;
}

// A standard descriptor closed by whoever started us would be taken by the next file opened,
// and messages meant for standard error would land in the output file. /dev/null holds the
// place instead.
void OpenClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
      continue;
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened < 0)
      break;
    if (opened != fd) {  // a lower one was free after all
      ::close(opened);
      break;
    }
  }
}

int Run(const std::vector<std::string_view>& args) {
  const ParseResult parsed = ParseArguments(args);
  if (!parsed.error.empty()) {
    Complain(parsed.error + "\nTry 'zandrix-solve --help' for more information.");
    return 2;
  }
  const Options& options = parsed.options;
  if (options.showHelp)
    return WriteInformation(UsageText());
  if (options.showVersion) {
    return WriteInformation(std::string(kProgram) + " " + kVersion + "\n");
  }

  const TextStyle style{options.language, SeparatorOf(options.decimalPoint)};
  const FixedPrecision precision(options.precision);
  const char csvDelimiter = options.decimalPoint == DecimalPoint::Comma ? ';' : ',';
  const SolveSettings settings{options.format, &precision,        style,         csvDelimiter,
                               options.exact,  options.firstLine, options.forms, options.working};

  // The exact solver's library, before any input: without it nothing could be solved.
  if (options.exact) {
    std::string why;
    if (!LoadExactRoots(&why)) {
      Complain("exact roots unavailable: " + why);
      return 2;
    }
  }

  // Inputs first: a file that cannot be read stops the run before anything is written.
  std::vector<InputFile> inputs;
  std::string error;
  if (options.coefficients.empty() && !OpenInputs(options.inputFiles, inputs, error)) {
    Complain(error);
    return 2;
  }
  ReplacingFile outputFile;
  int outFd = 1;
  const std::string outputName =
      options.outputFile.empty() ? "standard output" : "'" + options.outputFile + "'";
  if (!options.outputFile.empty()) {
    if (!outputFile.Open(options.outputFile, error)) {
      Complain(error);
      return 2;
    }
    outFd = outputFile.fd();
  }

  Progress progress(ShowsProgress(inputs, outFd), TotalSize(inputs));
  ResultWriter writer(outFd, progress);
  EquationOutput output(settings.format, precision, settings.style, settings.csvDelimiter,
                        settings.exact, settings.forms, settings.working);
  if (options.csvHeader) {
    std::string preamble;
    output.AppendPreamble(preamble);
    writer.Write(preamble);
  }

  bool allSolved = true;
  if (!options.coefficients.empty()) {
    ChunkResult result;
    const Location commandLine{};
    // The options allow three or four coefficients.
    std::array<std::string_view, 4> fields{};
    const std::size_t count = std::min(options.coefficients.size(), fields.size());
    std::copy_n(options.coefficients.begin(), count, fields.begin());
    output.SolveFields(std::span(fields.data(), count), commandLine, result);
    writer.Write(result);
    allSolved = result.allSolved;
  } else {
    const int jobs = options.jobs == 0 ? AvailableCores() : options.jobs;
    const BatchOutcome outcome = RunBatch(inputs, settings, jobs, writer, progress);
    progress.Erase();
    if (outcome.failedInput >= 0) {
      Complain(ReadErrorMessage(inputs[static_cast<std::size_t>(outcome.failedInput)],
                                outcome.readError));
      return 2;
    }
    if (outcome.outOfLineNumbers >= 0) {
      Complain(OutOfLineNumbersMessage(inputs[static_cast<std::size_t>(outcome.outOfLineNumbers)]));
      return 2;
    }
    allSolved = outcome.allSolved;
  }
  CloseInputs(inputs);

  if (writer.error() != 0) {
    Complain("error writing " + outputName + ": " + std::strerror(writer.error()));
    return 1;
  }
  if (!options.outputFile.empty() && !outputFile.Commit(error)) {
    Complain(error);
    return 1;
  }
  return allSolved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  OpenClosedStandardDescriptors();
  // No exception ends the program unreported: whatever stops a run (memory running out, a fault
  // of the exact solver) is said as any other error that stops it. An output file is then left
  // as it was.
  try {
    return Run(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    ComplainUnexpected("out of memory");
  } catch (const std::exception& error) {
    ComplainUnexpected(error.what());
  } catch (...) {
    ComplainUnexpected("unknown error");
  }
  return 2;
}
