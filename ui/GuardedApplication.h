#pragma once

#include <QApplication>

// The application object of the program, and the one place where an exception that no handler
// dealt with becomes the error box (UserFeedback::ShowError): one that escapes an event handler
// ends there, and the event loop goes on with the next event.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Runs `handler` as the event loop runs a handler: anything it throws ends in the error box.
  // For handlers that Qt calls from its own code (a signal, a queued call), which must not be
  // unwound by an exception on its way to notify().
  template <typename Handler>
  static void Guard(Handler&& handler) {
    try {
      handler();
    } catch (...) {
      showEscapedException();
    }
  }

 private:
  // Shows the exception in flight in the error box; only inside a catch block.
  static void showEscapedException();
};
