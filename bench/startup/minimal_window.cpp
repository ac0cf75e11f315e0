// The reference for the startup benchmark: the least a Qt Widgets window like Zandrix's needs,
// a menu bar, two tabs of line edits and a plain-text pane, with nothing of Zandrix in it.
#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QWidget* FieldsPage(int count) {
  auto* page = new QWidget;
  auto* layout = new QFormLayout(page);
  static const char* const kLabels[] = {"a =", "b =", "c =", "d ="};
  for (int i = 0; i < count; ++i) layout->addRow(QString::fromLatin1(kLabels[i]), new QLineEdit);
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal window"));
  for (const char* title : {"&File", "&Options", "&Help"})
    window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  auto* tabs = new QTabWidget;
  tabs->addTab(FieldsPage(3), QStringLiteral("2nd degree"));
  tabs->addTab(FieldsPage(4), QStringLiteral("3rd degree"));
  layout->addWidget(tabs);
  layout->addWidget(new QPlainTextEdit);
  window.setCentralWidget(central);
  window.resize(308, 380);
  window.show();
  return app.exec();
}
