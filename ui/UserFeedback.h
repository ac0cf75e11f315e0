#pragma once

#include <QString>

// The one place through which the program beeps and shows its message boxes, so that every
// box has the same caption and icon rules, and tests can watch them without a modal loop.
namespace UserFeedback {

// The caption of every message box: "Solve 2nd/3rd degree equation" until the main window is
// first shown, then the title of the start-up language. Kept here, not in
// QGuiApplication::applicationDisplayName, which Qt would append to every window title.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// The error beep (after input that does not read, or a key the precision field refuses).
void ErrorBeep();

// An error that no handler dealt with: application title, error icon, one OK button, and the
// message with a full stop appended when its last character sorts after ".".
void ShowError(const QString& message);

// A plain note: application title, no icon, one OK button.
void ShowMessage(const QString& text);

// The settings failure question: caption "Error", stop icon, OK and Cancel, OK the default,
// centred on the screen. Returns true for OK; Esc and the title-bar close count as Cancel.
bool AskOkCancel(const QString& caption, const QString& text);

// Whether to replace a file that exists, as a file dialog asks it: a warning with Yes and No,
// No the default and the answer to Esc. True for Yes.
bool AskYesNo(const QString& caption, const QString& text);

// The text ShowError displays for a message.
QString ErrorText(const QString& message);

// Tests install an observer; while one is installed nothing is shown or sounded, and every
// call is reported to it instead. AskOkCancel and AskYesNo then return the observer's answer.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void Beep() {}
  virtual void Error(const QString& /*text*/) {}
  virtual void Message(const QString& /*text*/) {}
  virtual bool Question(const QString& /*caption*/, const QString& /*text*/) { return true; }
};
void SetObserver(Observer* observer);

}  // namespace UserFeedback
