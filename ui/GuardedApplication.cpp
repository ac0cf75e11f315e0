/*
 * Stops exceptions that escape event handlers and shows their text in an error box.
 */
#include "GuardedApplication.h"

#include <exception>

#include "UserFeedback.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    showEscapedException();
  }
  // The event counts as not handled.
  return false;
}

void GuardedApplication::showEscapedException() {
  try {
    // Rethrowing lets the clauses below sort the exception by type.
    throw;
  } catch (const std::exception& e) {
    UserFeedback::ShowError(QString::fromUtf8(e.what()));
  } catch (...) {
    UserFeedback::ShowError(QStringLiteral("Unknown error"));
  }
}
