/*
 * Shows the program's message boxes and sounds its beep, unless an observer is installed. Each of
 * these calls checks the shared observer pointer first and, when it is set, hands over the text
 * and returns, so no modal loop starts. Otherwise exec() blocks until the box is answered.
 */
#include "UserFeedback.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace UserFeedback {
namespace {

// Built on first use, so the title is ready even for a call made during static initialisation.
QString& TitleSlot() {
  static QString title = QStringLiteral("Solve 2nd/3rd degree equation");
  return title;
}

// Not owned: whoever installs an observer must call SetObserver(nullptr) before destroying it.
Observer* g_observer = nullptr;

QWidget* ActiveParent() {
  return QApplication::activeWindow();
}

}  // namespace

QString ApplicationTitle() {
  return TitleSlot();
}
void SetApplicationTitle(const QString& title) {
  TitleSlot() = title;
}

void SetObserver(Observer* observer) {
  g_observer = observer;
}

void ErrorBeep() {
  if (g_observer) {
    g_observer->Beep();
    return;
  }
  QApplication::beep();
}

// "Error 5" gains a full stop because '5' (53) sorts after '.' (46); "Failed!" stays as it is,
// since '!' is 33. The empty test comes first because back() needs a character.
QString ErrorText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.'))
    return message + QLatin1Char('.');
  return message;
}

void ShowError(const QString& message) {
  const QString text = ErrorText(message);
  if (g_observer) {
    g_observer->Error(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, ActiveParent());
  box.exec();
}

void ShowMessage(const QString& text) {
  if (g_observer) {
    g_observer->Message(text);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, ActiveParent());
  box.exec();
}

bool AskOkCancel(const QString& caption, const QString& text) {
  if (g_observer)
    return g_observer->Question(caption, text);
  // No parent: the question is about the whole program and sits centred on the screen.
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok | QMessageBox::Cancel);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Cancel);
  // The buttons sit centred under the text, as the question has always shown them; most styles
  // would put them at the right.
  if (auto* buttons = box.findChild<QDialogButtonBox*>())
    buttons->setCenterButtons(true);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // The box has no settled size before it is shown; the centring below needs one to subtract
    // half of it.
    box.adjustSize();
    box.move(screen->availableGeometry().center() - box.rect().center());
  }
  return box.exec() == QMessageBox::Ok;
}

bool AskYesNo(const QString& caption, const QString& text) {
  if (g_observer)
    return g_observer->Question(caption, text);
  QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace UserFeedback
