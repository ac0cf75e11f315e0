#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "Coefficients.h"
#include "MessageTexts.h"
#include "ReadExactDecimal.h"
#include "ReadFraction.h"

namespace zandrix {

// A coefficient field as the request sees it: a text that can be read and replaced.
// Replacing it with a different text is what notifies the window of a change.
class CoefficientField {
 public:
  virtual ~CoefficientField() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

// A field that is only its text: a request made in code.
class TextField final : public CoefficientField {
 public:
  explicit TextField(std::string text = {}) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

// The text a field counts as: an empty field (no characters at all) counts as "0". A text of
// blanks is not empty; it stays and fails to read.
inline std::string_view CoefficientTextOf(std::string_view field) {
  return field.empty() ? std::string_view("0") : field;
}

// How a set of field texts read: all of them, or the first that did not and why.
struct FieldsReading {
  TextRefusal refusal = TextRefusal::None;
  std::size_t field = 0;  // the refused text's place among those given, 0 for the first

  explicit operator bool() const { return refusal == TextRefusal::None; }
};

// The words that tell the user why a field did not read.
Message MessageOfRefusal(TextRefusal refusal);

// Reads up to four field texts (each as CoefficientTextOf has it) with ReadNumberOrFraction
// under `decimalSeparator`, the first into the highest index (texts.size() - 1) down to index
// 0, stopping at the first text that does not read.
FieldsReading ReadCoefficientTexts(std::span<const std::string_view> textsHighestPowerFirst,
                                   char decimalSeparator, Coefficients& set);

// The same for the exact mode: each value the number its text writes, index = power; a
// fraction's denominator goes to `denominators`, which holds no digits for any other text
// (ReadExactNumberOrFraction). A text is refused exactly when ReadCoefficientTexts refuses it.
FieldsReading ReadExactCoefficientTexts(std::span<const std::string_view> textsHighestPowerFirst,
                                        char decimalSeparator,
                                        std::array<ExactDecimal, 4>& coefficients,
                                        std::array<ExactDecimal, 4>& denominators);

// The reading half of a solve request. Every empty field is first set to the text it counts
// as, in order, so a field after a failing one is filled too; then the texts are read as
// ReadCoefficientTexts reads them.
FieldsReading ReadCoefficients(std::span<CoefficientField* const> fieldsHighestPowerFirst,
                               char decimalSeparator, Coefficients& set);

// The same for the exact mode, as ReadExactCoefficientTexts reads them.
FieldsReading ReadExactCoefficients(std::span<CoefficientField* const> fieldsHighestPowerFirst,
                                    char decimalSeparator,
                                    std::array<ExactDecimal, 4>& coefficients,
                                    std::array<ExactDecimal, 4>& denominators);

}  // namespace zandrix
