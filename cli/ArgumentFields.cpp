/*
 * Wraps command-line arguments in text fields, so that the classic and the exact reading both go
 * through the field readers.
 */
#include "ArgumentFields.h"

#include <algorithm>

#include "CoefficientFields.h"

namespace zandrix::cli {
namespace {

// Up to four arguments in the role of the window's fields, highest power first.
class ArgumentFieldSet {
 public:
  // Arguments past the fourth are dropped without an error: five give a count_ of min(5, 4) = 4.
  explicit ArgumentFieldSet(std::span<const std::string> arguments)
      : count_(std::min(arguments.size(), fields_.size())) {
    for (std::size_t i = 0; i < count_; ++i) {
      fields_[i].SetText(arguments[i]);
      pointers_[i] = &fields_[i];
    }
  }
  // A copy's pointers_ would still point into the original's fields_.
  ArgumentFieldSet(const ArgumentFieldSet&) = delete;
  ArgumentFieldSet& operator=(const ArgumentFieldSet&) = delete;

  // The span views this object's own array, so it must not outlive the set.
  std::span<CoefficientField* const> Fields() const { return {pointers_.data(), count_}; }

 private:
  std::array<TextField, 4> fields_;
  // Entries from count_ on stay null; Fields() leaves them out.
  std::array<CoefficientField*, 4> pointers_{};
  std::size_t count_;
};

}  // namespace

bool ReadArgumentFields(std::span<const std::string> arguments, Coefficients& set) {
  const ArgumentFieldSet fields(arguments);
  return ReadCoefficients(fields.Fields(), set);
}

bool ReadExactArgumentFields(std::span<const std::string> arguments,
                             std::array<ExactDecimal, 4>& set) {
  const ArgumentFieldSet fields(arguments);
  return ReadExactCoefficients(fields.Fields(), set);
}

}  // namespace zandrix::cli
