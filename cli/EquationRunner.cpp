/*
 * Runs one equation given as texts: each text is wrapped in a field object, and pointers to these
 * go to the request function chosen by the number of fields and by `exact`.
 */
#include "EquationRunner.h"

#include <array>
#include <string>

#include "ExactRequest.h"

namespace zandrix::cli {
namespace {

// A command-line field: its text is the argument or the field of the input line.
class TextField final : public CoefficientField {
 public:
  // Copies the text, so SetText changes only this field and never the caller's argument.
  explicit TextField(std::string_view text) : text_(text) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace

RunResult SolveFields(std::span<const std::string_view> fields, Transcript& transcript,
                      const PrecisionSource& precision, bool exact) {
  if (fields.size() == 3) {
    TextField a(fields[0]), b(fields[1]), c(fields[2]);
    const std::array<CoefficientField*, 3> pointers{&a, &b, &c};
    return exact ? SolveExact2(pointers, transcript, precision)
                 : Solve2(pointers, transcript, precision);
  }
  // Every size other than 3 ends up here and four elements are read, so the span must hold at
  // least four.
  TextField a(fields[0]), b(fields[1]), c(fields[2]), d(fields[3]);
  const std::array<CoefficientField*, 4> pointers{&a, &b, &c, &d};
  return exact ? SolveExact3(pointers, transcript, precision)
               : Solve3(pointers, transcript, precision);
}

}  // namespace zandrix::cli
