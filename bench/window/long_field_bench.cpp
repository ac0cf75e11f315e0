// How long the window's event thread is held by what a user does with a long coefficient field,
// side by side in one run, for fields of 1, 4 and 16 MiB ("1." + zeros + "1", pasted into d of
// the 3rd degree tab with a = 1, b = 3, c = 3, exact roots on):
//  - the window now, each action timed from its key or click until the event loop is free again
//    and the window repainted (target: at most 100 ms each): the paste (Ctrl+V), End, the focus
//    leaving and coming back (Tab, Shift+Tab), the tab switch there and back, the language
//    switch there and back, Ctrl+C, Enter, the longest stall until its block is written, and
//    closing the window during a solve; then the event thread's CPU time over two idle seconds with
//    the caret in the field;
//  - as before, a line edit holding the same text itself: its setText and repaint, and its CPU
//    time over the same two idle seconds (1 MiB only unless --all-before: seconds each).
//
//   long_field_bench [--all-before] [MIB...]   (default 1 4 16)
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "BackgroundSolve.h"
#include "ExactSolveProcess.h"
#include "LongField.h"
#include "MainWindow.h"
#include "MainWindowControls.h"
#include "Measures.h"

namespace {

struct Stall {
  double ms = 0;
  double cpuMs = 0;  // the event thread's own share: the rest was the machine's other work
};

// Runs `action` on the event thread, then the events it caused and a repaint of `widget`'s
// window (none when null); returns the time until all that was over.
Stall StallOf(QWidget* widget, const std::function<void()>& action) {
  QCoreApplication::processEvents();
  const double cpu = ThreadCpuMs();
  QElapsedTimer clock;
  clock.start();
  action();
  QCoreApplication::processEvents();
  if (widget != nullptr) {
    widget->window()->repaint();
    QCoreApplication::processEvents();
  }
  return {clock.nsecsElapsed() / 1e6, ThreadCpuMs() - cpu};
}

double StallMs(QWidget* widget, const std::function<void()>& action) {
  return StallOf(widget, action).ms;
}

// The longest time the event loop was held, between its turns, until `done` (at most 120 s).
Stall LongestStallUntil(const std::function<bool()>& done) {
  Stall longest;
  QElapsedTimer clock, sinceTurn;
  clock.start();
  sinceTurn.start();
  double cpu = ThreadCpuMs();
  while (!done() && clock.elapsed() < 120000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = sinceTurn.nsecsElapsed() / 1e6;
    const double cpuMs = ThreadCpuMs() - cpu;
    if (ms > longest.ms)
      longest = {ms, cpuMs};
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    sinceTurn.restart();
    cpu = ThreadCpuMs();
  }
  return longest;
}

// The event thread's CPU milliseconds over `seconds` of an idle event loop.
double IdleCpuMs(double seconds) {
  const double before = ThreadCpuMs();
  QEventLoop idle;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &idle, &QEventLoop::quit);
  idle.exec();
  return ThreadCpuMs() - before;
}

QString LongNumber(qsizetype mib) {
  const qsizetype size = mib * 1024 * 1024;
  return QStringLiteral("1.") + QString(size - 3, QLatin1Char('0')) + QStringLiteral("1");
}

void Key(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(to, key, modifiers);
}

struct Row {
  const char* action;
  Stall stall;
};

void MeasureWindow(qsizetype mib) {
  QTemporaryDir settings;
  auto window = std::make_unique<MainWindow>(
      zandrix::SettingsLocation{settings.filePath(QStringLiteral("Zandrix.ini")).toStdString(),
                                false},
      '.');
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get()))
    std::printf("  (the window did not become active)\n");
  const zandrix::testing::MainWindowControls controls(*window);
  controls.MnuOptExact->setChecked(true);
  controls.PageControl->setCurrentWidget(controls.TabSheet4);
  controls.TxtA3->setText(QStringLiteral("1"));
  controls.TxtB3->setText(QStringLiteral("3"));
  controls.TxtC3->setText(QStringLiteral("3"));
  QLineEdit* d = controls.TxtD3;
  QApplication::clipboard()->setText(LongNumber(mib));
  d->setFocus(Qt::TabFocusReason);

  std::vector<Row> rows;
  rows.push_back({"paste (Ctrl+V)", StallOf(d, [&] { Key(d, Qt::Key_V, Qt::ControlModifier); })});
  const bool heldWhole = LongField::Text(d).size() == static_cast<std::size_t>(mib * 1024 * 1024);
  rows.push_back({"End", StallOf(d, [&] { Key(d, Qt::Key_End); })});
  rows.push_back({"focus out and back (Tab, Shift+Tab)", StallOf(d, [&] {
                    Key(d, Qt::Key_Tab);
                    Key(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                  })});
  rows.push_back({"tab switch there and back", StallOf(d, [&] {
                    controls.PageControl->setCurrentWidget(controls.TabSheet3);
                    QCoreApplication::processEvents();
                    controls.PageControl->setCurrentWidget(controls.TabSheet4);
                    d->setFocus(Qt::TabFocusReason);
                  })});
  rows.push_back({"language there and back", StallOf(d, [&] {
                    QTest::mouseClick(controls.BtnNL, Qt::LeftButton);
                    QCoreApplication::processEvents();
                    QTest::mouseClick(controls.BtnUS, Qt::LeftButton);
                  })});
  rows.push_back({"copy (Ctrl+C)", StallOf(d, [&] { Key(d, Qt::Key_C, Qt::ControlModifier); })});
  const double idleMs = IdleCpuMs(2.0);
  rows.push_back({"Enter (taking the fields)", StallOf(d, [&] { Key(d, Qt::Key_Return); })});
  rows.push_back({"until the block is written",
                  LongestStallUntil([] { return QGuiApplication::overrideCursor() == nullptr; })});
  // Again, for a solve that runs while the window closes.
  Key(d, Qt::Key_Return);
  const bool solving = BackgroundSolve::ThreadsRunning() > 0;
  rows.push_back({"closing during the solve", StallOf(nullptr, [&] {
                    window->close();
                    window.reset();
                  })});

  std::printf("  %lld MiB, held whole: %s\n", static_cast<long long>(mib),
              heldWhole ? "yes" : "NO");
  double worst = 0;
  for (const Row& row : rows) {
    std::printf("    %-38s %9.1f ms (CPU %.1f ms)\n", row.action, row.stall.ms, row.stall.cpuMs);
    worst = std::max(worst, row.stall.ms);
  }
  std::printf("    longest stall %.1f ms (target <= 100 ms): %s%s\n", worst,
              worst <= 100 ? "met" : "NOT MET",
              solving ? "" : " (the solve had ended before the close)");
  std::printf("    event thread's CPU over 2 idle seconds, caret in the field: %.1f ms\n", idleMs);
}

void MeasureBefore(qsizetype mib) {
  QLineEdit field;
  field.setMaxLength(std::numeric_limits<int>::max());
  field.show();
  field.activateWindow();
  if (!QTest::qWaitForWindowActive(&field))
    std::printf("  (the line edit did not become active)\n");
  field.setFocus();
  const QString text = LongNumber(mib);
  const double setMs = StallMs(&field, [&] { field.setText(text); });
  const double endMs = StallMs(&field, [&] { Key(&field, Qt::Key_End); });
  const double idleMs = IdleCpuMs(2.0);
  std::printf(
      "    as before, a line edit holding it: setText %.1f ms, End %.1f ms, "
      "CPU over 2 idle seconds %.1f ms\n",
      setMs, endMs, idleMs);
}

}  // namespace

int main(int argc, char** argv) {
  // The window solves long requests in a child of the running program: this one.
  if (zandrix::IsExactSolveWorker(argc, argv))
    return zandrix::RunExactSolveWorker();
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  bool allBefore = false;
  std::vector<qsizetype> sizes;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--all-before") == 0) {
      allBefore = true;
    } else {
      sizes.push_back(std::atoll(argv[i]));
    }
  }
  if (sizes.empty())
    sizes = {1, 4, 16};
  std::printf("Long coefficient fields: the event thread's stall per action\n");
  for (const qsizetype mib : sizes) {
    if (mib < 1)
      continue;
    MeasureWindow(mib);
    if (allBefore || mib == 1)
      MeasureBefore(mib);
  }
  // A cancelled solve runs on to its next look at the cancel flag; the program waits for none.
  return 0;
}
