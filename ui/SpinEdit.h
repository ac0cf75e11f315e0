#pragma once

#include <QAbstractSpinBox>

#include "FormatNumber.h"

// An integer spin edit that, unlike QSpinBox, lets the field hold any text made of digits,
// signs and the decimal separator: the value is read from the text as typed, unclamped, and
// only stepping and leaving the field bring it back into range.
class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  static constexpr int kMinimum = zandrix::kMinPrecision;
  static constexpr int kMaximum = zandrix::kMaxPrecision;

  explicit SpinEdit(QWidget* parent = nullptr);

  // The field's text as an integer, not clamped; the minimum when the text is not an integer.
  int Value() const;
  // Clamps into the range and writes the result in decimal.
  void SetValue(int value);

  // The decimal separator the field lets through, besides digits and signs.
  void SetDecimalSeparator(char decimal) { decimal_ = decimal; }

  int Minimum() const { return kMinimum; }
  int Maximum() const { return kMaximum; }

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 signals:
  // The field's text changed, and with it the value: typed, stepped or set.
  void textChanged(const QString& text);

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  char decimal_ = '.';
};
