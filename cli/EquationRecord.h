#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ResultTexts.h"
#include "WorkingRecord.h"

namespace zandrix::cli {

// Why a line produced no complete result. Input covers every line that does not read as an
// equation (a field that is no number, a wrong count of fields, an over-long line); the
// others are the arithmetic faults of the classic engine.
enum class RecordError { None, Input, InvalidOperation, DivisionByZero, Overflow };

// One root as a script sees it: both parts exactly as the transcript prints them (a real root
// has the imaginary part "0"), and how many equal roots it stands for.
struct RootText {
  std::string re;
  std::string im;
  int multiplicity = 1;
  std::string formRe;  // the exact forms, with forms only
  std::string formIm;
};

// What the structured formats write about one equation, independent of the solver that
// produced it and of the language: the classic engine or the exact solver fills it.
struct EquationRecord {
  std::string_view file;  // "-" for standard input; empty for the command line
  long long line = 0;     // 0 for the command line
  int degree = -1;        // of the equation actually solved (0..3); -1 when unknown
  RootKind kind = RootKind::None;
  bool exact = false;
  bool forms = false;    // the roots carry their exact forms
  std::string equation;  // the transcript's equation line; empty when the line did not read
  std::array<RootText, 3> roots{};  // a conjugate pair gives two entries
  int rootCount = 0;
  RecordError error = RecordError::None;
  std::string message;  // the text the transcript's error report shows
  WorkingRecord working;

  // Empties the record for the next line, keeping the strings' storage.
  void Reset() {
    degree = -1;
    kind = RootKind::None;
    exact = false;
    forms = false;
    equation.clear();
    rootCount = 0;
    error = RecordError::None;
    message.clear();
    working.Reset();
  }
  RootText& AddRoot() { return roots[static_cast<std::size_t>(rootCount++)]; }
};

// Stable names for scripts; they never change with the language (a kind's: KindName).
std::string_view ErrorName(RecordError error);  // "input", "overflow", ...; "" for None

}  // namespace zandrix::cli
