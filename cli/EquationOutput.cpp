/*
 * Solves one equation at a time and appends the result to a ChunkResult. SolveFields reads the
 * texts, refuses the equation at a field that does not read, and otherwise passes the coefficients
 * to the classic or the exact solver, as `exact_` says. Both paths then branch on the format: text
 * is written straight into the output as a transcript block, while JSON and CSV first fill the
 * shared `record_` and then append it as one line. Failures go through Report after the output is
 * appended, because a report is tied to the output length at that moment.
 */
#include "EquationOutput.h"

#include "BlockWriter.h"
#include "ClassicRecord.h"
#include "CoefficientFields.h"
#include "ExactRecord.h"
#include "ExactRoots.h"
#include "FaultText.h"
#include "JsonLines.h"
#include "LineReports.h"
#include "MessageTexts.h"
#include "Solution.h"

namespace zandrix::cli {
namespace {

// The transcript as a growing string: each line ends with a newline.
class StringTranscript final : public Transcript {
 public:
  // Keeps a reference, so the string must outlive the transcript; here that is the output of the
  // ChunkResult being filled.
  explicit StringTranscript(std::string& out) : out_(out) {}
  void AppendLine(std::string_view line) override {
    out_.append(line);
    out_.push_back('\n');
  }
  // Appends the text as it stands: unlike AppendLine, it adds no newline.
  void AppendLines(std::string_view lines) override { out_.append(lines); }
  // A stream cannot take back what it wrote; nothing in the companion clears.
  void Clear() override {}

 private:
  std::string& out_;
};

}  // namespace

// Asking for forms or working turns the exact mode on even when `exact` is false, since only
// SolveExact produces them. The precision is held by reference and read again for each equation,
// so its source must outlive this object.
EquationOutput::EquationOutput(OutputFormat format, const PrecisionSource& precision,
                               const TextStyle& style, char csvDelimiter, bool exact, bool forms,
                               bool working)
    : format_(format),
      exact_(exact || forms || working),
      forms_(forms),
      working_(working),
      precision_(precision),
      style_(style),
      csv_(csvDelimiter, forms, working) {
  // Set here once and not in StartRecord. AppendJsonLine looks at `wanted` to decide whether a
  // line gets the "working" key, and this holds for refused lines too.
  record_.working.wanted = working;
  record_.working.forms = forms;
}

void EquationOutput::AppendPreamble(std::string& out) const {
  if (format_ == OutputFormat::Csv)
    csv_.AppendHeader(out);
}

void EquationOutput::Report(const Location& where, std::string_view message, ChunkResult& result) {
  prefix_.clear();
  if (!where.file.empty() && where.file != "-")
    prefix_.append(where.file).append(": ");
  if (where.line > 0)
    prefix_.append(LineWord(style_.language))
        .append(" ")
        .append(std::to_string(where.line))
        .append(": ");
  // Also marks the chunk as not fully solved, and stores the current output length as the place of
  // the report. A caller that writes a block or row must therefore append it before calling.
  result.Report(prefix_, message);
}

// Has to run before anything else fills the record, because Reset wipes it. Reset leaves the file
// and line alone and turns `exact` off, so all three are set here. The file is only a view: the
// name must stay alive until the record is appended.
void EquationOutput::StartRecord(const Location& where) {
  record_.Reset();
  record_.file = where.file;
  record_.line = where.line;
  record_.exact = exact_;
}

// Anything that is not JSON becomes a CSV row, so callers must deal with the text format before
// they get here.
void EquationOutput::AppendRecord(ChunkResult& result) {
  if (format_ == OutputFormat::JsonLines) {
    AppendJsonLine(result.out, record_);
  } else {
    csv_.AppendRow(result.out, record_);
  }
}

void EquationOutput::SolveFields(std::span<const std::string_view> fieldsHighestPowerFirst,
                                 const Location& where, ChunkResult& result) {
  // The count decides the degree further on, so it travels along with the coefficients.
  const auto count = static_cast<int>(fieldsHighestPowerFirst.size());
  if (exact_) {
    std::array<ExactDecimal, 4> set{};
    ExactDenominators denominators{};
    if (const FieldsReading reading = ReadExactCoefficientTexts(
            fieldsHighestPowerFirst, style_.decimalSeparator, set, denominators);
        !reading) {
      RefuseField(reading, where, result);
      return;
    }
    SolveExact(set, denominators, count, where, result);
    return;
  }
  Coefficients set;
  if (const FieldsReading reading =
          ReadCoefficientTexts(fieldsHighestPowerFirst, style_.decimalSeparator, set);
      !reading) {
    RefuseField(reading, where, result);
    return;
  }
  Solve(set, count, where, result);
}

void EquationOutput::Solve(const Coefficients& set, int fieldCount, const Location& where,
                           ChunkResult& result) {
  // Only the count of fields matters, not their values: three fields go to the quadratic solver
  // even when the first is zero, and any other count goes to the cubic one.
  const Solution solution = fieldCount == 3 ? SolveQuadratic(set) : SolveCubic(set);
  // Built once, so that the record's message and the report on standard error have the same
  // wording. It stays empty when there is no fault.
  std::string faultReport;
  if (solution.fault != Fault::None)
    faultReport.append(FaultText(solution.fault, style_.language)).append(".");
  if (format_ == OutputFormat::Text) {
    StringTranscript transcript(result.out);
    WriteSolution(set, solution, transcript, precision_, style_);
  } else {
    StartRecord(where);
    FillFromSolution(set, solution, precision_.Precision(), style_.decimalSeparator, record_);
    record_.message = faultReport;
    AppendRecord(result);
  }
  if (solution.fault != Fault::None)
    Report(where, faultReport, result);
}

void EquationOutput::SolveExact(const std::array<ExactDecimal, 4>& set,
                                const ExactDenominators& denominators, int fieldCount,
                                const Location& where, ChunkResult& result) {
  const int precision = precision_.Precision();
  // The degree is one less than the number of fields: 3 fields give degree 2, 4 give degree 3.
  const ExactSolution solution =
      SolveExactly(fieldCount - 1, set, precision, forms_ ? WithForms::Yes : WithForms::No,
                   denominators, working_ ? WithWorking::Yes : WithWorking::No);
  if (format_ == OutputFormat::Text) {
    StringTranscript transcript(result.out);
    WriteExactSolution(solution, transcript, precision, style_);
    return;
  }
  // FillFromExact leaves the file and line as they are, so they must be in place by now.
  StartRecord(where);
  FillFromExact(solution, precision, style_.decimalSeparator, forms_, record_);
  if (working_)
    FillWorking(solution.working, precision, style_.decimalSeparator, record_.working);
  AppendRecord(result);
}

void EquationOutput::RefuseField(const FieldsReading& reading, const Location& where,
                                 ChunkResult& result) {
  const std::string_view message = MessageText(MessageOfRefusal(reading.refusal), style_.language);
  // Other refusals use the message unchanged. `field` counts from zero, so a zero divisor in the
  // second field arrives as 1 and is named as field 2.
  if (reading.refusal != TextRefusal::DivisionByZero) {
    Refuse(message, where, result);
    return;
  }
  // A line may hold several fractions: the message says which one divides by zero.
  Refuse(FieldText(static_cast<std::size_t>(reading.field) + 1, style_.language) + ": " +
             std::string(message),
         where, result);
}

// In the text format a refused line leaves nothing in the output, only the report. JSON and CSV
// still get a record, with the degree unknown (-1) and no roots, so a script finds an entry for
// the line.
void EquationOutput::Refuse(std::string_view message, const Location& where, ChunkResult& result) {
  if (format_ != OutputFormat::Text) {
    StartRecord(where);
    record_.error = RecordError::Input;
    record_.message.assign(message);
    AppendRecord(result);
  }
  Report(where, message, result);
}

}  // namespace zandrix::cli
