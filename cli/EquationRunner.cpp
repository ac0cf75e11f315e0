#include "EquationRunner.h"

#include <array>
#include <string>

#include "SolveRequest.h"
#include "Solvers.h"

namespace zandrix::cli {
namespace {

// A command-line field: its text is the argument or the field of the input line.
class TextField final : public CoefficientField {
 public:
  explicit TextField(std::string_view text) : text_(text) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace

RunResult SolveFields(std::span<const std::string_view> fields, Transcript& transcript,
                      const PrecisionSource& precision) {
  std::array<TextField, 4> storage{TextField{""}, TextField{""}, TextField{""}, TextField{""}};
  std::array<CoefficientField*, 4> pointers{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    storage[i] = TextField(fields[i]);
    pointers[i] = &storage[i];
  }
  Coefficients set;
  if (!ReadCoefficients(std::span(pointers.data(), fields.size()), set))
    return {Outcome::InputError, Fault::None};

  const Fault fault = fields.size() == 3 ? Quadratic(set, transcript, precision)
                                         : Cubic(set, transcript, precision);
  return {fault == Fault::None ? Outcome::Solved : Outcome::Fault, fault};
}

}  // namespace zandrix::cli
