/*
 * Lets a solve read its inputs from widgets and write its lines to the output pane. Field access
 * passes straight through, whereas the transcript opens an edit block at the first line and holds
 * it until Finish.
 */
#include "RequestAdapters.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "LongField.h"
#include "SpinEdit.h"

std::string LineEditField::Text() const {
  return LongField::Text(edit_);
}

void LineEditField::SetText(const std::string& text) {
  LongField::SetText(edit_, text);
}

int SpinEditPrecision::Precision() const {
  return spin_->Value();
}

OutputTranscript::OutputTranscript(QPlainTextEdit* pane, int& lines)
    : pane_(pane), lines_(lines), change_(pane->document()) {}

void OutputTranscript::AppendLine(std::string_view line) {
  if (!changing_) {
    change_.beginEditBlock();
    changing_ = true;
  }
  change_.movePosition(QTextCursor::End);
  // An empty document already has one block, which the first line fills; only later lines need a
  // new one.
  if (lines_ > 0)
    change_.insertBlock();
  change_.insertText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  ++lines_;
}

void OutputTranscript::Clear() {
  pane_->clear();
  lines_ = 0;
}

void OutputTranscript::Finish() {
  if (!changing_)
    return;
  change_.endEditBlock();
  changing_ = false;
  pane_->moveCursor(QTextCursor::End);
  pane_->ensureCursorVisible();
}
