#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "Options.h"

namespace zandrix::cli {

// What follows an option's name.
enum class ValueKind {
  None,    // a flag
  Number,  // a whole number from `min` to `max`
  Choice,  // one of `choices`
  File,    // a file name, not empty
};

// What bash offers for an option's value.
enum class ValueCompletion {
  None,
  Words,  // the choices, or every number of the range
  Cores,  // 0, 1, 2 and the machine's count of cores
  Files,
};

// A value as its option's kind reads it.
struct OptionValue {
  long long number = 0;
  std::size_t choice = 0;  // index into the option's choices
  std::string_view text;
};

// One option of the companion: the parser, --help, the bash completion and the tests that
// hold the manual page and the README to it all read it from here.
struct OptionDefinition {
  char shortName = '\0';           // '\0' for none
  std::string_view longName = {};  // without the leading "--"
  ValueKind kind = ValueKind::None;
  std::string_view argument = {};                  // as --help names a Number or File value: "N"
  std::span<const std::string_view> choices = {};  // a Choice's words, in their enum's order
  long long min = 0;                               // a Number's range
  long long max = 0;
  std::string_view minMeaning = {};   // what the smallest Number means, if it needs saying
  std::string_view valueNeeded = {};  // "option '-p' needs ..." when a value is missing
  std::string_view numberNoun = {};   // "... must be a whole number, not 'x'" for what is no number
  // The --help lines after the name column, '\n' between them; "{range}" stands for the range
  // and "{default}" for the value an option has when it is not given.
  std::string_view help = {};
  std::string (*shownDefault)(const Options& defaults) = nullptr;
  ValueCompletion completion = ValueCompletion::None;
  void (*apply)(Options& options, const OptionValue& value) = nullptr;
};

// Every option, in the order --help lists them.
std::span<const OptionDefinition> OptionTable();

// "--name", or "-x" for the letter.
std::string LongFlag(const OptionDefinition& option);
std::string ShortFlag(const OptionDefinition& option);

// A Number's range as --help writes it: "2 to 18".
std::string RangeText(const OptionDefinition& option);

// What --help shows after the name: "N", "dot|comma", or nothing for a flag.
std::string ArgumentText(const OptionDefinition& option);

}  // namespace zandrix::cli
