// Start-up: the application object, the separators' start values, the application title, the
// main window and the hidden about box; then the event loop until the main window has closed.
#include <QLocale>

#include "AboutBox.h"
#include "GuardedApplication.h"
#include "MainWindow.h"
#include "Separators.h"
#include "UserFeedback.h"

namespace {

// A regional symbol usable as a separator: one ASCII character, else `fallback`.
char SeparatorOr(const QString& symbol, char fallback) {
  if (symbol.size() == 1 && symbol.front().unicode() > 32 && symbol.front().unicode() < 127) {
    return static_cast<char>(symbol.front().unicode());
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  GuardedApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Zandrix"));
  QCoreApplication::setApplicationVersion(QStringLiteral("1.1.0.0"));

  const QLocale region = QLocale::system();
  const char decimal = SeparatorOr(region.decimalPoint(), '.');
  // Where the region gives no usable grouping symbol, the grouping separator is the other one of
  // "." and ",", never the decimal separator itself.
  const char grouping = SeparatorOr(region.groupSeparator(), decimal == ',' ? '.' : ',');
  zandrix::SetSeparators(decimal, grouping);

  UserFeedback::SetApplicationTitle(QStringLiteral("Solve 2nd/3rd degree equation"));

  auto* window = new TMainWindow;
  window->setAttribute(Qt::WA_DeleteOnClose);
  AboutBox = new TAboutBox(window);
  AboutBox->setObjectName(QStringLiteral("AboutBox"));

  window->show();
  return app.exec();
}
