#pragma once

#include <QTextCursor>
#include <string>
#include <string_view>

#include "SolveRequest.h"

class QLineEdit;
class QPlainTextEdit;
class SpinEdit;

// The window's widgets as the solve request sees them.

// A coefficient field, its text whole however long (LongField).
class LineEditField final : public zandrix::CoefficientField {
 public:
  explicit LineEditField(QLineEdit* edit) : edit_(edit) {}

  std::string Text() const override;
  // Only a different text counts as a change: the status lines are cleared by changes.
  void SetText(const std::string& text) override;

 private:
  QLineEdit* edit_;
};

// The precision is whatever the spin edit holds at the moment a number is written, even a value
// typed out of range and not yet corrected.
class SpinEditPrecision final : public zandrix::PrecisionSource {
 public:
  explicit SpinEditPrecision(const SpinEdit* spin) : spin_(spin) {}
  int Precision() const override;

 private:
  const SpinEdit* spin_;
};

// The output pane as a transcript: lines are only appended, and the end stays in view.
// The lines appended until Finish form one change of the pane's text, so that a screen reader
// hears of a new block once, as a whole.
class OutputTranscript final : public zandrix::Transcript {
 public:
  // `lines` counts the pane's lines: an empty document holds no line, while one empty line
  // looks the same.
  OutputTranscript(QPlainTextEdit* pane, int& lines);
  ~OutputTranscript() override { Finish(); }

  void AppendLine(std::string_view line) override;
  void Clear() override;
  void Finish();

 private:
  QPlainTextEdit* pane_;
  int& lines_;
  QTextCursor change_;
  bool changing_ = false;
};
