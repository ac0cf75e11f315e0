// Start-up: the application object, the decimal separator's start value, the application title
// and the main window; then the event loop until the main window has closed.
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

#include "BackgroundSolve.h"
#include "ExactSolveProcess.h"
#include "GuardedApplication.h"
#include "MainWindow.h"
#include "RegionalSeparators.h"
#include "UserFeedback.h"
#include "Version.h"

int main(int argc, char** argv) {
  // The child that solves a long exact request: before any Qt object, which it does not need.
  if (zandrix::IsExactSolveWorker(argc, argv))
    return zandrix::RunExactSolveWorker();
  GuardedApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Zandrix"));
  QCoreApplication::setApplicationVersion(QLatin1String(zandrix::kVersion));
  // Ties the window to its desktop entry: the icon and name a Wayland desktop shows for it.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZANDRIX_DESKTOP_APP_ID));

  const SeparatorPair regional = RegionalSeparators(QLocale::system());

  UserFeedback::SetApplicationTitle(QStringLiteral("Solve 2nd/3rd degree equation"));

  auto* window = new MainWindow(MainWindow::SettingsFileOfThisProgram(), regional.decimal);
  window->setAttribute(Qt::WA_DeleteOnClose);

  window->show();
  const int status = app.exec();
  // A cancelled exact solve may still be running on its thread; the program must not tear
  // down the libraries under it. Everything of the program's own is saved and closed by now.
  if (BackgroundSolve::ThreadsRunning() > 0) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
