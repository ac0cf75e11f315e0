#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>

#include "Coefficients.h"
#include "ReadExactDecimal.h"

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

// The reading half of a solve request. Every empty field (no characters at all) is first
// set to "0", in order; then the fields are read with ReadNumber under the process-wide
// separator, the first field into the highest index (fields.size() - 1) down to index 0,
// stopping at the first field that does not read. Returns whether all fields read.
bool ReadCoefficients(std::span<CoefficientField* const> fieldsHighestPowerFirst,
                      Coefficients& set);

// The same for the exact mode: the fields are filled and accepted exactly as above, each
// value being the decimal number its text writes (ReadExactDecimal), index = power.
bool ReadExactCoefficients(std::span<CoefficientField* const> fieldsHighestPowerFirst,
                           std::array<ExactDecimal, 4>& coefficients);

}  // namespace zandrix
