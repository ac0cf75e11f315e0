#include "ArgumentFields.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "CoefficientFields.h"

namespace zandrix::cli {
namespace {

// A command-line argument in the role of a coefficient field.
class ArgumentField final : public CoefficientField {
 public:
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace

bool ReadArgumentFields(std::span<const std::string> arguments, Coefficients& set) {
  std::array<ArgumentField, 4> fields;
  std::array<CoefficientField*, 4> pointers{};
  const std::size_t count = std::min(arguments.size(), fields.size());
  for (std::size_t i = 0; i < count; ++i) {
    fields[i].SetText(arguments[i]);
    pointers[i] = &fields[i];
  }
  return ReadCoefficients(std::span(pointers.data(), count), set);
}

bool ReadExactArgumentFields(std::span<const std::string> arguments,
                             std::array<ExactDecimal, 4>& set) {
  // As the window's fields: an empty one counts as "0", and the first multiplies the
  // highest power.
  const std::size_t count = std::min(arguments.size(), set.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view text = arguments[i].empty() ? std::string_view("0") : arguments[i];
    if (!ReadExactDecimal(text, set[count - 1 - i]))
      return false;
  }
  return true;
}

}  // namespace zandrix::cli
