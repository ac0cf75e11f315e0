/*
 * Turns the texts of coefficient fields into numbers, highest power first, for the classic and the
 * exact mode. The field readers go through FieldTexts, which writes "0" into empty fields and
 * keeps the texts, then hand its views to the matching text reader, which can also be called
 * directly with plain texts. Reading stops at the first refused text, and the result carries its
 * reason and place.
 */
#include "CoefficientFields.h"

#include <cstddef>

#include <utility>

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
        // Read back from the field, so what is parsed is what the field now holds.
        text = fields[i]->Text();
      }
      // Fields past the fourth are still filled, but their texts are not kept.
      if (i < kMaxFields)
        texts_[i] = std::move(text);
    }
    count_ = fields.size() < kMaxFields ? fields.size() : kMaxFields;
    // The views point into texts_, so they are made once the texts are in place, and the object
    // must not be copied or moved afterwards.
    for (std::size_t i = 0; i < count_; ++i) views_[i] = texts_[i];
  }

  std::span<const std::string_view> Texts() const { return {views_.data(), count_}; }

 private:
  std::array<std::string, kMaxFields> texts_;
  std::array<std::string_view, kMaxFields> views_;
  std::size_t count_ = 0;
};

}  // namespace

Message MessageOfRefusal(TextRefusal refusal) {
  return refusal == TextRefusal::DivisionByZero ? Message::ZeroDenominator : Message::InputError;
}

FieldsReading ReadCoefficientTexts(std::span<const std::string_view> textsHighestPowerFirst,
                                   char decimalSeparator, Coefficients& set) {
  const std::size_t count = textsHighestPowerFirst.size();
  for (std::size_t i = 0; i < count; ++i) {
    // With three texts, i = 0 goes to set[2] and i = 2 to set[0]. After a refusal the values read
    // before it stay in set, so check the result before using them.
    const TextRefusal refusal = ReadNumberOrFraction(CoefficientTextOf(textsHighestPowerFirst[i]),
                                                     decimalSeparator, set[count - 1 - i]);
    if (refusal != TextRefusal::None)
      return {refusal, i};
  }
  return {};
}

FieldsReading ReadExactCoefficientTexts(std::span<const std::string_view> textsHighestPowerFirst,
                                        char decimalSeparator,
                                        std::array<ExactDecimal, 4>& coefficients,
                                        std::array<ExactDecimal, 4>& denominators) {
  const std::size_t count = textsHighestPowerFirst.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A fresh fraction for each text: nothing carries over from the one before, and a refused text
    // leaves its places in both arrays as they were.
    ExactFraction value;
    const TextRefusal refusal = ReadExactNumberOrFraction(
        CoefficientTextOf(textsHighestPowerFirst[i]), decimalSeparator, value);
    if (refusal != TextRefusal::None)
      return {refusal, i};
    coefficients[count - 1 - i] = std::move(value.numerator);
    denominators[count - 1 - i] = std::move(value.denominator);
  }
  return {};
}

FieldsReading ReadCoefficients(std::span<CoefficientField* const> fieldsHighestPowerFirst,
                               char decimalSeparator, Coefficients& set) {
  const FieldTexts fields(fieldsHighestPowerFirst);
  return ReadCoefficientTexts(fields.Texts(), decimalSeparator, set);
}

FieldsReading ReadExactCoefficients(std::span<CoefficientField* const> fieldsHighestPowerFirst,
                                    char decimalSeparator,
                                    std::array<ExactDecimal, 4>& coefficients,
                                    std::array<ExactDecimal, 4>& denominators) {
  const FieldTexts fields(fieldsHighestPowerFirst);
  return ReadExactCoefficientTexts(fields.Texts(), decimalSeparator, coefficients, denominators);
}

}  // namespace zandrix
