#pragma once

#include <span>
#include <string>

#include "Options.h"
#include "Precision.h"
#include "Progress.h"
#include "ResultWriter.h"
#include "TextStyle.h"

namespace zandrix::cli {

// One input of a batch, already open.
struct InputFile {
  std::string name;  // as given; "-" is standard input
  int fd = -1;
  bool regular = false;  // a regular file: reads never wait
  long long size = -1;   // its size, -1 when not a regular file
};

// How each solving thread sets itself up, and where the line numbers start.
struct SolveSettings {
  OutputFormat format = OutputFormat::Text;
  const PrecisionSource* precision = nullptr;
  TextStyle style;
  char csvDelimiter = ',';
  bool exact = false;
  long long firstLine = 1;  // the number of the first line of every input
  bool forms = false;       // exact roots with their exact forms
  bool working = false;     // exact roots with the working
};

struct BatchOutcome {
  bool allSolved = true;
  int failedInput = -1;  // index of an input that could not be read, or -1
  int readError = 0;     // its errno
  // Index of an input that went on past the largest line number, or -1. Every line up to
  // that number was solved and written; the batch stopped there.
  int outOfLineNumbers = -1;
};

// Solves every line of the inputs in order and writes the results in input order. With more
// than one job the chunks are solved on that many threads while this thread reads and another
// writes; at most a few chunks a thread are in flight, so memory does not grow with the input.
// The output is the same, byte for byte, whatever the number of jobs. An exception in any of
// the threads (memory running out, a fault of the exact solver) stops the run and is thrown
// here, on the calling thread, as a run on one thread throws it.
BatchOutcome RunBatch(std::span<const InputFile> inputs, const SolveSettings& settings, int jobs,
                      ResultWriter& writer, Progress& progress);

}  // namespace zandrix::cli
