#pragma once

#include <QApplication>

// The application object of the program: an exception that escapes any event handler ends in
// the error box (UserFeedback::ShowError), and the event loop goes on with the next event.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
