#include "LongField.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "ShortenedTexts.h"

namespace {

// A long text's length in characters: its UTF-16 code units, less the second of each pair.
qsizetype CharacterCount(const QString& text) {
  return text.size() - static_cast<qsizetype>(std::count_if(
                           text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); }));
}

// The first or last `count` code units of `text`, widened so as not to cut a pair in two.
QString Head(const QString& text, qsizetype count) {
  if (count < text.size() && text[count].isLowSurrogate())
    ++count;
  return text.left(count);
}

QString Tail(const QString& text, qsizetype count) {
  if (count < text.size() && text[text.size() - count].isLowSurrogate())
    ++count;
  return text.right(count);
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The line edit's own actions in its context menu, known by their captions, which Qt writes
// as its translation of these words, a tab and the shortcut.
enum class EditAction { Paste, Copy, Cut, Delete, Other };

EditAction EditActionOf(const QAction& action) {
  const QString caption = action.text().section(QLatin1Char('\t'), 0, 0);
  if (caption.isEmpty())
    return EditAction::Other;
  if (caption == QLineEdit::tr("&Paste"))
    return EditAction::Paste;
  if (caption == QLineEdit::tr("&Copy"))
    return EditAction::Copy;
  if (caption == QLineEdit::tr("Cu&t"))
    return EditAction::Cut;
  if (caption == QLineEdit::tr("Delete"))
    return EditAction::Delete;
  return EditAction::Other;
}

}  // namespace

LongField::LongField(QLineEdit* field, zandrix::Language language)
    : QObject(field), field_(field), language_(language) {
  field->installEventFilter(this);
  // A long text set in code, or by a way in not watched below, still ends up kept here; only
  // the line edit's one layout of it has been paid.
  connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (static_cast<std::size_t>(text.size()) > kLongestShownWhole)
      setText(text);
  });
}

void LongField::Watch(QLineEdit* field, zandrix::Language language) {
  if (Of(field) == nullptr)
    new LongField(field, language);
}

LongField* LongField::Of(const QLineEdit* field) {
  return field->findChild<LongField*>(QString(), Qt::FindDirectChildrenOnly);
}

std::string LongField::Text(const QLineEdit* field) {
  return WholeText(field).toStdString();
}

QString LongField::WholeText(const QLineEdit* field) {
  if (const LongField* keeper = Of(field); keeper != nullptr && keeper->holdsLongText())
    return keeper->whole_;
  return field->text();
}

void LongField::SetText(QLineEdit* field, const std::string& text) {
  const QString value = FromUtf8(text);
  if (WholeText(field) == value)
    return;
  if (LongField* keeper = Of(field)) {
    keeper->setText(value);
  } else {
    field->setText(value);
  }
}

bool LongField::IsLong(const QLineEdit* field) {
  const LongField* keeper = Of(field);
  return keeper != nullptr && keeper->holdsLongText();
}

void LongField::SetLanguage(QLineEdit* field, zandrix::Language language) {
  LongField* keeper = Of(field);
  if (keeper == nullptr || keeper->language_ == language)
    return;
  const bool wasLong = keeper->holdsLongText();
  keeper->language_ = language;
  if (!wasLong)
    return;
  // The same text in other words: no change that clears a status line.
  const QSignalBlocker quiet(field);
  keeper->showShortened();
}

QString LongField::ShortenedText(const QString& text, zandrix::Language language) {
  const auto atEachEnd = static_cast<qsizetype>(kShownAtEachEnd);
  const QChar ellipsis(0x2026);
  // The length stands where the characters left out would: Home and End show the digits.
  return Head(text, atEachEnd) + ellipsis +
         QString::fromStdString(
             zandrix::FieldLengthText(static_cast<std::size_t>(CharacterCount(text)), language)) +
         ellipsis + Tail(text, atEachEnd);
}

bool LongField::holdsLongText() const {
  // Anything that changed the line edit's text behind this keeper's back ended the long text.
  return !whole_.isEmpty() && field_->text() == shown_;
}

void LongField::setText(const QString& text) {
  // Counted in code units first: a text of fewer cannot hold more characters.
  if (static_cast<std::size_t>(text.size()) <= kLongestShownWhole ||
      static_cast<std::size_t>(CharacterCount(text)) <= kLongestShownWhole) {
    whole_.clear();
    shown_.clear();
    field_->setText(text);
    return;
  }
  whole_ = text;  // shared, not copied: a pasted text stays where the clipboard has it
  showShortened();
}

void LongField::showShortened() {
  shown_ = ShortenedText(whole_, language_);
  field_->setText(shown_);
  field_->setCursorPosition(0);
}

bool LongField::takes(const QString& text) const {
  return holdsLongText() ||
         static_cast<std::size_t>(field_->text().size() + text.size()) > kLongestShownWhole;
}

bool LongField::insertOrReplace(const QString& text) {
  if (!takes(text))
    return false;  // the line edit takes it as always
  // A long text is one piece, replaced whole, as is a text all selected.
  if (holdsLongText() || field_->selectedText().size() == field_->text().size()) {
    setText(text);
    return true;
  }
  QString result = field_->text();
  if (field_->hasSelectedText()) {
    result.replace(field_->selectionStart(), field_->selectedText().size(), text);
  } else {
    result.insert(field_->cursorPosition(), text);
  }
  setText(result);
  return true;
}

bool LongField::paste(QClipboard::Mode mode) {
  // The text as the clipboard holds it, not converted to bytes and back as QClipboard::text
  // does.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
  return data != nullptr && data->hasText() && insertOrReplace(data->text());
}

bool LongField::key(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Paste))
    return paste(QClipboard::Clipboard);
  if (!holdsLongText())
    return false;
  if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut)) {
    QGuiApplication::clipboard()->setText(whole_);
    if (event.matches(QKeySequence::Cut))
      setText(QString());
    return true;
  }
  const bool deletes = event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete ||
                       event.matches(QKeySequence::DeleteStartOfWord) ||
                       event.matches(QKeySequence::DeleteEndOfWord) ||
                       event.matches(QKeySequence::DeleteEndOfLine) ||
                       event.matches(QKeySequence::DeleteCompleteLine);
  if (deletes) {
    setText(QString());
    return true;
  }
  const QString typed = event.text();
  const bool command = (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
  if (!command && !typed.isEmpty() && typed.front().isPrint()) {
    setText(typed);
    return true;
  }
  return false;  // moving the caret, selecting, Enter, Esc, Tab: as in any line edit
}

void LongField::showContextMenu(const QContextMenuEvent& event) {
  QMenu* menu = field_->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool isLong = holdsLongText();
  for (QAction* action : menu->actions()) {
    const EditAction edit = EditActionOf(*action);
    const auto reroute = [&](auto handler) {
      disconnect(action, nullptr, field_, nullptr);
      connect(action, &QAction::triggered, this, handler);
    };
    if (edit == EditAction::Paste) {
      reroute([this] {
        if (!paste(QClipboard::Clipboard))
          field_->paste();
      });
    } else if (isLong && (edit == EditAction::Copy || edit == EditAction::Cut)) {
      action->setEnabled(true);
      reroute([this, cut = edit == EditAction::Cut] {
        QGuiApplication::clipboard()->setText(whole_);
        if (cut)
          setText(QString());
      });
    } else if (isLong && edit == EditAction::Delete) {
      action->setEnabled(true);
      reroute([this] { setText(QString()); });
    }
  }
  menu->popup(event.globalPos());
}

bool LongField::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_ || field_->isReadOnly())
    return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      return key(static_cast<const QKeyEvent&>(*event));
    case QEvent::ContextMenu:
      showContextMenu(static_cast<const QContextMenuEvent&>(*event));
      return true;
    case QEvent::MouseButtonRelease: {
      // The X11 selection is pasted with the middle button, where the caret is.
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      if (mouse.button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
        return false;
      const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
      if (!takes(text))
        return false;
      field_->deselect();
      return insertOrReplace(text);
    }
    case QEvent::Drop: {
      auto& drop = static_cast<QDropEvent&>(*event);
      if (drop.mimeData() == nullptr || !drop.mimeData()->hasText() ||
          !takes(drop.mimeData()->text()))
        return false;
      field_->deselect();
      field_->setCursorPosition(field_->cursorPositionAt(drop.position().toPoint()));
      insertOrReplace(drop.mimeData()->text());
      drop.acceptProposedAction();
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}
