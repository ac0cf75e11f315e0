#include "RequestAdapters.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "SpinEdit.h"

std::string LineEditField::Text() const {
  return edit_->text().toStdString();
}

void LineEditField::SetText(const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (edit_->text() != value)
    edit_->setText(value);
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
