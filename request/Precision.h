#pragma once

namespace zandrix {

// Where the count of significant digits comes from at the moment a number is formatted:
// the window reads its spin edit, the companion a fixed option. The value may lie outside
// 2..18; the formatter brings it into range.
class PrecisionSource {
 public:
  virtual ~PrecisionSource() = default;
  virtual int Precision() const = 0;
};

class FixedPrecision final : public PrecisionSource {
 public:
  explicit FixedPrecision(int digits) : digits_(digits) {}
  int Precision() const override { return digits_; }

 private:
  int digits_;
};

}  // namespace zandrix
