/*
 * Opens all inputs of a run as a group: each one is opened, added to the list and then inspected,
 * and the first failure closes those already opened and empties the list. The remaining functions
 * word the errors that can come up later, while an input is read.
 */
#include "InputFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "InputChunk.h"

namespace zandrix::cli {
namespace {

std::string Describe(const std::string& name) {
  return name == "-" ? std::string("standard input") : "'" + name + "'";
}

// Fills in what the reader and the progress report need to know about an open input.
bool Inspect(InputFile& input, std::string& error) {
  struct stat status {};
  if (::fstat(input.fd, &status) != 0) {
    error = "cannot read " + Describe(input.name) + ": " + std::strerror(errno);
    return false;
  }
  // Opening a directory for reading succeeds, so it has to be turned away here, with the system's
  // own text for EISDIR.
  if (S_ISDIR(status.st_mode)) {
    error = "cannot read " + Describe(input.name) + ": " + std::strerror(EISDIR);
    return false;
  }
  input.regular = S_ISREG(status.st_mode);
  // Only a regular file has a size known in advance; a pipe or a terminal gets -1.
  input.size = input.regular ? static_cast<long long>(status.st_size) : -1;
  return true;
}

}  // namespace

bool OpenInputs(const std::vector<std::string>& names, std::vector<InputFile>& inputs,
                std::string& error) {
  inputs.clear();
  const std::vector<std::string> standardInput{"-"};
  for (const std::string& name : names.empty() ? standardInput : names) {
    InputFile input;
    input.name = name;
    if (name == "-") {
      input.fd = 0;
    } else {
      input.fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
      if (input.fd < 0) {
        // The message is built before CloseInputs runs, since closing may change errno.
        error = "cannot read " + Describe(name) + ": " + std::strerror(errno);
        CloseInputs(inputs);
        return false;
      }
    }
    // Added before it is inspected, so that CloseInputs also closes this input if Inspect turns it
    // down.
    inputs.push_back(input);
    if (!Inspect(inputs.back(), error)) {
      CloseInputs(inputs);
      return false;
    }
  }
  return true;
}

void CloseInputs(std::vector<InputFile>& inputs) {
  for (InputFile& input : inputs) {
    // Skips 0, the standard input that OpenInputs uses without opening it, as well as -1.
    if (input.fd > 0)
      ::close(input.fd);
    input.fd = -1;
  }
  inputs.clear();
}

std::string ReadErrorMessage(const InputFile& input, int error) {
  return "error reading " + Describe(input.name) + ": " + std::strerror(error);
}

std::string OutOfLineNumbersMessage(const InputFile& input) {
  return Describe(input.name) + " goes on past line " + std::to_string(kMaxLineNumber) +
         ", the largest line number; the rest of it was not read";
}

}  // namespace zandrix::cli
