#include "CoefficientFields.h"

#include <cstddef>

#include "ReadExactDecimal.h"
#include "ReadNumber.h"

namespace zandrix {

namespace {

constexpr std::size_t kMaxFields = 4;

// Fills every empty field, then holds the texts of up to four fields for reading.
class FieldTexts {
 public:
  explicit FieldTexts(std::span<CoefficientField* const> fields) {
    // Each text is taken once: a field may hold megabytes.
    for (std::size_t i = 0; i < fields.size(); ++i) {
      std::string text = fields[i]->Text();
      if (text.empty()) {
        fields[i]->SetText(std::string(CoefficientTextOf({})));
        text = fields[i]->Text();
      }
      if (i < kMaxFields)
        texts_[i] = std::move(text);
    }
    count_ = fields.size() < kMaxFields ? fields.size() : kMaxFields;
    for (std::size_t i = 0; i < count_; ++i) views_[i] = texts_[i];
  }

  std::span<const std::string_view> Texts() const { return {views_.data(), count_}; }

 private:
  std::array<std::string, kMaxFields> texts_;
  std::array<std::string_view, kMaxFields> views_;
  std::size_t count_ = 0;
};

}  // namespace

bool ReadCoefficientTexts(std::span<const std::string_view> textsHighestPowerFirst,
                          char decimalSeparator, Coefficients& set) {
  int power = static_cast<int>(textsHighestPowerFirst.size()) - 1;
  for (const std::string_view text : textsHighestPowerFirst) {
    if (!ReadNumber(CoefficientTextOf(text), decimalSeparator, set[power]))
      return false;
    --power;
  }
  return true;
}

bool ReadExactCoefficientTexts(std::span<const std::string_view> textsHighestPowerFirst,
                               char decimalSeparator, std::array<ExactDecimal, 4>& coefficients) {
  auto power = textsHighestPowerFirst.size();
  for (const std::string_view text : textsHighestPowerFirst) {
    if (!ReadExactDecimal(CoefficientTextOf(text), decimalSeparator, coefficients[--power]))
      return false;
  }
  return true;
}

bool ReadCoefficients(std::span<CoefficientField* const> fieldsHighestPowerFirst,
                      char decimalSeparator, Coefficients& set) {
  const FieldTexts fields(fieldsHighestPowerFirst);
  return ReadCoefficientTexts(fields.Texts(), decimalSeparator, set);
}

bool ReadExactCoefficients(std::span<CoefficientField* const> fieldsHighestPowerFirst,
                           char decimalSeparator, std::array<ExactDecimal, 4>& coefficients) {
  const FieldTexts fields(fieldsHighestPowerFirst);
  return ReadExactCoefficientTexts(fields.Texts(), decimalSeparator, coefficients);
}

}  // namespace zandrix
