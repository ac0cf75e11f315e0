#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>
#include <cstddef>
#include <string>

#include "MessageTexts.h"

class QLineEdit;

// A coefficient field may hold a pasted number of millions of digits. A line edit lays its
// whole text out at every change, repaint and blink of the caret, which takes seconds for such
// a text and keeps a core busy while the window is idle. So a text of more than
// kLongestShownWhole characters is kept here, and the line edit shows it shortened: its first and
// last characters with its length between them.
//
// A long text is one piece: typing replaces it, Backspace and Delete clear it, Copy and Cut take
// it whole, and a paste or a drop replaces it. Shorter texts behave as in any line edit.
class LongField : public QObject {
  Q_OBJECT

 public:
  static constexpr std::size_t kLongestShownWhole = 65536;
  // Characters shown at each end of a long text.
  static constexpr std::size_t kShownAtEachEnd = 16;

  // Keeps `field`'s long texts from now on, whichever way they come: typed, pasted, dropped or
  // set in code. The keeper is a child of the field.
  static void Watch(QLineEdit* field, zandrix::Language language);

  // The field's text as typed, whole, in UTF-8 and as the window holds it.
  static std::string Text(const QLineEdit* field);
  static QString WholeText(const QLineEdit* field);
  // Replaces the field's text; a long one is kept and shown shortened. Sets only a different text.
  static void SetText(QLineEdit* field, const std::string& text);
  // Whether the field holds a long text now.
  static bool IsLong(const QLineEdit* field);
  // The language of the length shown beside a long text.
  static void SetLanguage(QLineEdit* field, zandrix::Language language);

  // What a long field shows for `text`: "1.00000000000000...(20000003 characters)...00000001",
  // each "..." one ellipsis character.
  static QString ShortenedText(const QString& text, zandrix::Language language);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LongField(QLineEdit* field, zandrix::Language language);
  static LongField* Of(const QLineEdit* field);

  bool holdsLongText() const;
  void setText(const QString& text);
  // Takes the clipboard's text as a paste would; returns whether it was taken here, as it made
  // or replaced a long text, rather than left to the line edit.
  bool paste(QClipboard::Mode mode);
  // Whether inserting `text` makes or replaces a long text, which this keeper then takes.
  bool takes(const QString& text) const;
  bool insertOrReplace(const QString& text);
  bool key(const class QKeyEvent& event);
  void showContextMenu(const class QContextMenuEvent& event);
  void showShortened();

  QLineEdit* field_;
  zandrix::Language language_;
  // The whole text while the field shows `shown_`; empty otherwise.
  QString whole_;
  QString shown_;
};
