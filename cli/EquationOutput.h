#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "CoefficientFields.h"
#include "Coefficients.h"
#include "CsvRows.h"
#include "EquationRecord.h"
#include "ExactRoots.h"
#include "InputChunk.h"
#include "Options.h"
#include "Precision.h"
#include "ReadExactDecimal.h"
#include "TextStyle.h"

namespace zandrix::cli {

// Where an equation came from: an input and a line number, or the command line (no file,
// line 0). Error reports name the file when it has a name, and the line.
struct Location {
  std::string_view file;  // as given; "-" is standard input
  long long line = 0;
};

// Solves equations and writes each in the chosen format: the transcript block, a JSON line or
// a CSV row, its words and numbers in `style`. Every failure is also reported for standard
// error, as in the transcript. Holds a record that it reuses, so each thread needs its own.
class EquationOutput {
 public:
  EquationOutput(OutputFormat format, const PrecisionSource& precision, const TextStyle& style,
                 char csvDelimiter, bool exact = false, bool forms = false, bool working = false);

  // The language and decimal separator of every text written.
  const TextStyle& Style() const { return style_; }

  // Whether lines are solved by the exact solver (SolveExact) rather than the classic one.
  bool Exact() const { return exact_; }

  // What comes before the first equation: the CSV header row.
  void AppendPreamble(std::string& out) const;

  // Reads the fields of one equation, the first into the highest power (three fields make a
  // quadratic, four a cubic), and solves it in this output's mode. A field is read as
  // CoefficientTextOf has it, a fraction "p/q" as its quotient; the first field that does not
  // read refuses the equation.
  void SolveFields(std::span<const std::string_view> fieldsHighestPowerFirst, const Location& where,
                   ChunkResult& result);

  // A line that does not read as an equation.
  void Refuse(std::string_view message, const Location& where, ChunkResult& result);

 private:
  // Solves a set read from `fieldCount` fields (3: a quadratic, 4: a cubic).
  void Solve(const Coefficients& set, int fieldCount, const Location& where, ChunkResult& result);
  // The same in the exact mode, from the exact values of the fields (indexed by power); never
  // faults.
  void SolveExact(const std::array<ExactDecimal, 4>& set, const ExactDenominators& denominators,
                  int fieldCount, const Location& where, ChunkResult& result);
  // A field that did not read: the message of its refusal, which for a division by zero also
  // names the field (1 for the first).
  void RefuseField(const FieldsReading& reading, const Location& where, ChunkResult& result);
  // The record as a JSON line or a CSV row, whichever the format is.
  void AppendRecord(ChunkResult& result);
  void Report(const Location& where, std::string_view message, ChunkResult& result);
  void StartRecord(const Location& where);

  OutputFormat format_;
  bool exact_;
  bool forms_;    // exact roots with their forms
  bool working_;  // exact roots with the working
  const PrecisionSource& precision_;
  TextStyle style_;
  CsvRows csv_;
  EquationRecord record_;
  std::string prefix_;
};

}  // namespace zandrix::cli
