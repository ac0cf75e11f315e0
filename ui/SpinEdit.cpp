#include "SpinEdit.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "UserFeedback.h"

namespace {

// The field's text read as a signed decimal integer: an optional sign and at least one digit,
// within the range of int; anything else is not an integer.
std::optional<int> ReadInteger(const QString& text) {
  int pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
    negative = text[pos] == u'-';
    ++pos;
  }
  if (pos == text.size())
    return std::nullopt;
  std::int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const char16_t c = text[pos].unicode();
    if (c < u'0' || c > u'9')
      return std::nullopt;
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > std::int64_t{INT32_MAX} + 1)
      return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX)
    return std::nullopt;
  return static_cast<int>(value);
}

bool IsAllowedCharacter(QChar c, char decimalSeparator) {
  const QChar decimal = QLatin1Char(decimalSeparator);
  return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == decimal;
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setAccelerated(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  lineEdit()->setText(QString::number(kMinimum));
  // The value is the field's text, so every change of the text is a change of the value.
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
    if (!QAccessible::isActive())
      return;
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
  });
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::textChanged);
}

int SpinEdit::Value() const {
  return ReadInteger(lineEdit()->text()).value_or(kMinimum);
}

void SpinEdit::SetValue(int value) {
  lineEdit()->setText(QString::number(std::clamp(value, kMinimum, kMaximum)));
}

void SpinEdit::stepBy(int steps) {
  // Value() may be far out of range; adding in 64 bits keeps INT_MAX + 1 from wrapping.
  const std::int64_t target = std::int64_t{Value()} + steps;
  SetValue(static_cast<int>(std::clamp<std::int64_t>(target, kMinimum, kMaximum)));
  lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  // Both arrows stay usable at any text: stepping is also how an out-of-range value is
  // brought back into range.
  return StepUpEnabled | StepDownEnabled;
}

QValidator::State SpinEdit::validate(QString& input, int& /*pos*/) const {
  // Typed characters are filtered (with a beep) in keyPressEvent; here the field refuses only
  // pasted text. Both separators pass so that a text typed before the decimal point was
  // switched stays editable.
  for (const QChar c : input) {
    if (!IsAllowedCharacter(c, decimal_) && c != u'.' && c != u',')
      return QValidator::Invalid;
  }
  return QValidator::Acceptable;
}

void SpinEdit::fixup(QString& /*input*/) const {
  // The text is read as typed, never corrected behind the user's back.
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      // The window's default and cancel buttons act on these.
      event->ignore();
      return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // Only the arrows step, and only by 1.
      event->ignore();
      return;
    default:
      break;
  }
  const QString text = event->text();
  const bool printable =
      !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
  const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  if (printable && !shortcut && !std::all_of(text.begin(), text.end(), [this](QChar c) {
        return IsAllowedCharacter(c, decimal_);
      })) {
    UserFeedback::ErrorBeep();
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  // Opening a menu or switching to another program does not leave the field: a value typed
  // out of range stays readable as typed until the focus moves to another control.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
    return;
  const std::optional<int> value = ReadInteger(lineEdit()->text());
  if (!value || *value < kMinimum || *value > kMaximum)
    SetValue(Value());
}
