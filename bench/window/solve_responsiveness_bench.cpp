// How the window answers while an exact solve runs, measured side by side in one run for each
// line given (an exact cubic at 18 digits, a b c d):
//  - as before, the solve on the event thread: the window stalls for the whole solve, which is
//    timed here by solving the same request on the event thread;
//  - the window now: during the solve, the longest gap between ticks of a 10 ms timer, and the
//    longest delay from a key press posted to the focused field to its being handled (target:
//    at most 100 ms), for at most SECONDS; then Esc, how long until the wait cursor is gone and
//    until the cancelled solve's thread has ended (target: at most 100 ms);
//  - 12 rounds of Enter and Esc 0.15 s apart on the last line: the most solve threads at once
//    and the resident memory;
//
//  - the stop after Esc of a long solve, for a field of four million digits with and without
//    the exact forms and for one of 16 MiB without, as before on a thread and now in a child
//    process: the line's uncancelled solve time beside how long the solve runs on after the stop
//    request set at 0.1 0.3 0.5 0.7 0.9 of it (target: at most 100 ms);
//
//  - the graph window's refresh of the same line, solved on a thread of its own: after a block
//    at 4 digits (the graph solves at 18 for its places) and after a change of precision to 5
//    (it solves at 5 for its labels), the longest timer gap until the picture is there, beside
//    the stall of the graph's former two solves on the event thread; and whether a block at 18
//    digits is drawn from its own solution.
//
//   solve_responsiveness_bench [SECONDS [A B C D]...]   (default 5, and three lines, the last
//                                                      a field of four million digits)
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "BackgroundSolve.h"
#include "CoefficientFields.h"
#include "ExactLoader.h"
#include "ExactRequest.h"
#include "ExactRoots.h"
#include "ExactSolveProcess.h"
#include "GraphModelFromExact.h"
#include "GraphRequest.h"
#include "GraphWindow.h"
#include "MainWindow.h"
#include "MainWindowControls.h"
#include "Measures.h"

namespace {

using Line = std::array<std::string, 4>;

// Records when each posted key press reaches the field.
class KeyClock : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && pending) {
      worstMs = std::max(worstMs, sincePost.nsecsElapsed() / 1e6);
      pending = false;
      ++handled;
    }
    return QObject::eventFilter(watched, event);
  }
  QElapsedTimer sincePost;
  bool pending = false;
  double worstMs = 0;
  int handled = 0;
};

double SolveOnThisThreadSeconds(const Line& line) {
  std::array<zandrix::TextField, 4> texts{zandrix::TextField(line[0]), zandrix::TextField(line[1]),
                                          zandrix::TextField(line[2]), zandrix::TextField(line[3])};
  std::array<zandrix::CoefficientField*, 4> fields{&texts[0], &texts[1], &texts[2], &texts[3]};
  struct : zandrix::Transcript {
    void AppendLine(std::string_view) override {}
    void Clear() override {}
  } transcript;
  QElapsedTimer clock;
  clock.start();
  const zandrix::ExactCancel never{false};
  const std::optional<zandrix::ExactProblem> problem =
      zandrix::ReadExactProblem(fields, zandrix::FixedPrecision(18), '.');
  zandrix::WriteExactBlock(*problem, *zandrix::SolveExactProblem(*problem, never), transcript,
                           zandrix::TextStyle{});
  return clock.nsecsElapsed() / 1e9;
}

// Milliseconds until no solve thread runs, at most 60 s.
double StoppedMs() {
  QElapsedTimer clock;
  clock.start();
  while (BackgroundSolve::ThreadsRunning() > 0 && clock.elapsed() < 60000)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  return clock.nsecsElapsed() / 1e6;
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string text;
  while (std::getline(status, text)) {
    if (text.rfind("VmRSS:", 0) == 0)
      return std::strtol(text.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Enter and Esc `rounds` times, 0.15 s apart, on the line: the most solve threads at once and the
// resident memory, the largest seen and after the last one has stopped.
void EnterAndEscape(MainWindow& window, const Line& line, int rounds) {
  const auto controls = zandrix::testing::Controls(window);
  controls.PageControl->setCurrentWidget(controls.TabSheet4);
  QLineEdit* fields[] = {controls.TxtA3, controls.TxtB3, controls.TxtC3, controls.TxtD3};
  for (int i = 0; i < 4; ++i) fields[i]->setText(QString::fromStdString(line[i]));
  QCoreApplication::processEvents();
  const long before = ResidentKb();
  long largest = before;
  int most = 0;
  const auto wait = [&](int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      most = std::max(most, BackgroundSolve::ThreadsRunning());
      largest = std::max(largest, ResidentKb());
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  for (int round = 0; round < rounds; ++round) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(controls.TxtD3, &enter);
    wait(150);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &escape);
    wait(150);
  }
  const double stopMs = StoppedMs();
  std::printf(
      "  %d rounds of Enter and Esc 0.15 s apart: at most %d solve threads at once, "
      "resident memory %.0f MiB before, at most %.0f MiB, the last solve ended %.0f ms "
      "after the last Esc\n",
      rounds, most, before / 1024.0, largest / 1024.0, 150 + stopMs);
}

void Measure(MainWindow& window, const Line& line, double limitSeconds) {
  const auto controls = zandrix::testing::Controls(window);
  controls.PageControl->setCurrentWidget(controls.TabSheet4);
  QLineEdit* fields[] = {controls.TxtA3, controls.TxtB3, controls.TxtC3, controls.TxtD3};
  for (int i = 0; i < 4; ++i) fields[i]->setText(QString::fromStdString(line[i]));
  controls.TxtA2->setFocus();
  // Laying out and painting a pasted field is the field's own cost, not the solve's: over
  // before the clock starts.
  QElapsedTimer pasting;
  pasting.start();
  window.repaint();
  QCoreApplication::processEvents();
  const double pasteSeconds = pasting.nsecsElapsed() / 1e9;
  const int outputBefore = controls.TxtOutput->document()->blockCount();

  KeyClock keys;
  controls.TxtA2->installEventFilter(&keys);
  QElapsedTimer clock, sinceTick;
  double worstGapMs = 0;
  int ticks = 0;
  QTimer ticker;
  ticker.setInterval(10);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    worstGapMs = std::max(worstGapMs, sinceTick.nsecsElapsed() / 1e6);
    sinceTick.restart();
    ++ticks;
    // A key press every other tick, once the last one has arrived.
    if (ticks % 2 == 0 && !keys.pending) {
      keys.pending = true;
      keys.sincePost.start();
      QCoreApplication::postEvent(controls.TxtA2,
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
    }
  });

  QElapsedTimer reading;
  reading.start();
  controls.BtnOK->click();
  const double okSeconds = reading.nsecsElapsed() / 1e9;
  clock.start();
  sinceTick.start();
  ticker.start();
  while (QGuiApplication::overrideCursor() != nullptr && clock.nsecsElapsed() / 1e9 < limitSeconds)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  ticker.stop();
  const double solvingSeconds = clock.nsecsElapsed() / 1e9;
  const bool finished = QGuiApplication::overrideCursor() == nullptr;
  double escapeMs = 0;
  if (!finished) {
    QElapsedTimer escape;
    escape.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    escapeMs = escape.nsecsElapsed() / 1e6;
  }
  controls.TxtA2->removeEventFilter(&keys);
  const auto shown = [](const std::string& field) {
    return field.size() <= 24
               ? field
               : field.substr(0, 8) + "...(" + std::to_string(field.size()) + " characters)";
  };
  std::printf("  %s %s %s %s\n", shown(line[0]).c_str(), shown(line[1]).c_str(),
              shown(line[2]).c_str(), shown(line[3]).c_str());
  std::printf(
      "    window now: %s after %.2f s; longest timer gap %.1f ms over %d ticks; "
      "longest key delay %.1f ms over %d keys (target <= 100 ms): %s\n",
      finished ? "solved" : "still solving", solvingSeconds, worstGapMs, ticks, keys.worstMs,
      keys.handled, std::max(worstGapMs, keys.worstMs) <= 100 ? "met" : "NOT MET");
  std::printf("    (the fields took %.3f s to lay out and paint before; OK returned in %.3f s)\n",
              pasteSeconds, okSeconds);
  if (!finished) {
    std::printf("    Esc gave the window back in %.2f ms (wait cursor gone: %s)\n", escapeMs,
                QGuiApplication::overrideCursor() == nullptr ? "yes" : "no");
    const double stopMs = StoppedMs();
    std::printf("    the cancelled solve's thread ended %.1f ms after Esc (target <= 100 ms): %s\n",
                stopMs, stopMs <= 100 ? "met" : "NOT MET");
  }
  std::printf("    block written: %s\n",
              controls.TxtOutput->document()->blockCount() > outputBefore ? "yes" : "no");
}

struct Watch {
  double seconds = 0;
  double worstGapMs = 0;
  double worstBusyMs = 0;  // the event thread's CPU time within one gap, at most
  int ticks = 0;
  bool done = false;
};

// The longest gap between ticks of a 10 ms timer until `done`, or `limitSeconds`; the seconds
// taken, and whether `done` came.
template <typename Done>
Watch WatchEventLoop(Done done, double limitSeconds) {
  Watch watch;
  QElapsedTimer clock, sinceTick;
  QTimer ticker;
  ticker.setInterval(10);
  double cpuAtTick = ThreadCpuMs();
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    watch.worstGapMs = std::max(watch.worstGapMs, sinceTick.nsecsElapsed() / 1e6);
    const double cpu = ThreadCpuMs();
    watch.worstBusyMs = std::max(watch.worstBusyMs, cpu - cpuAtTick);
    cpuAtTick = cpu;
    sinceTick.restart();
    ++watch.ticks;
  });
  clock.start();
  sinceTick.start();
  ticker.start();
  while (!done() && clock.nsecsElapsed() / 1e9 < limitSeconds)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  ticker.stop();
  // The gap since the last tick counts as well.
  watch.worstGapMs = std::max(watch.worstGapMs, sinceTick.nsecsElapsed() / 1e6);
  watch.seconds = clock.nsecsElapsed() / 1e9;
  watch.done = done();
  return watch;
}

void PrintWatch(const char* what, const Watch& watch) {
  std::printf(
      "    %s: %s after %.2f s; longest timer gap %.1f ms over %d ticks (target <= 100 ms): "
      "%s; the event thread's own CPU time within one gap at most %.1f ms\n",
      what, watch.done ? "drawn" : "still solving", watch.seconds, watch.worstGapMs, watch.ticks,
      watch.worstGapMs <= 100 ? "met" : "NOT MET", watch.worstBusyMs);
}

// The graph of `line`, open beside the window. The blocks are written in the exact mode (the
// classic one gives some of these lines an error box): at a precision of 4 the graph solves at 18
// digits for its places, then at 5 for its labels once the precision changes; at 18 it takes the
// block's own solution.
void MeasureGraph(MainWindow& window, const Line& line, double limitSeconds) {
  const auto controls = zandrix::testing::Controls(window);
  auto* graph = window.findChild<zandrix::graph::GraphWindow*>();
  const auto ready = [graph] { return !graph->Working(); };
  const auto blockWritten = [] { return QGuiApplication::overrideCursor() == nullptr; };

  if (!controls.MnuOptExact->isChecked())
    controls.MnuOptExact->trigger();
  controls.TxtPrecision->SetValue(4);
  WatchEventLoop(ready, limitSeconds);
  controls.PageControl->setCurrentWidget(controls.TabSheet4);
  QLineEdit* fields[] = {controls.TxtA3, controls.TxtB3, controls.TxtC3, controls.TxtD3};
  for (int i = 0; i < 4; ++i) fields[i]->setText(QString::fromStdString(line[i]));
  window.repaint();
  QCoreApplication::processEvents();
  controls.BtnOK->click();
  if (!WatchEventLoop(blockWritten, limitSeconds).done) {
    std::printf("    the block was not written in time\n");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    return;
  }
  std::printf(
      "    graph after the block at 4 digits: %s\n",
      graph->Working() ? "solving at 18 digits" : "already drawn (its solve was that quick)");
  PrintWatch("graph at 18 digits", WatchEventLoop(ready, limitSeconds));
  QElapsedTimer precision;
  precision.start();
  controls.TxtPrecision->SetValue(5);
  const double precisionSeconds = precision.nsecsElapsed() / 1e9;
  const Watch afterPrecision = WatchEventLoop(ready, limitSeconds);
  PrintWatch("graph after precision 5", afterPrecision);
  std::printf("      (the change of precision returned in %.3f s)\n", precisionSeconds);

  // As before: the graph's two solves on the event thread, at every refresh.
  zandrix::graph::GraphRequest request;
  request.degree = 3;
  for (int i = 0; i < 4; ++i) request.fields[static_cast<std::size_t>(i)] = line[i];
  QElapsedTimer before;
  before.start();
  const zandrix::graph::GraphModel model = zandrix::graph::ModelForRequest(request, 5, '.');
  std::printf(
      "      as before (the graph solved on the event thread): the window stalls %.2f s%s\n",
      before.nsecsElapsed() / 1e9, model.solved ? "" : " (did not read)");

  // At 18 digits the graph draws from the block's solution.
  controls.TxtPrecision->SetValue(18);
  WatchEventLoop(ready, limitSeconds);
  controls.BtnOK->click();
  const bool done = WatchEventLoop(blockWritten, limitSeconds).done;
  std::printf("    graph after the block at 18 digits: %s\n",
              !done              ? "the block was not written in time"
              : graph->Working() ? "the graph solves again (NOT reused)"
                                 : "drawn from the block's own solution, no solve of its own");
  if (!done) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
  }
}

// What a child process adds to a solve: its start (the program and the exact library loaded
// and checked), the problem's and the solution's way through the socket and its end, for a line
// that takes no time to solve (the quickest of five).
void MeasureChildCost() {
  using Clock = std::chrono::steady_clock;
  const std::string_view texts[] = {"1", "-2", "1"};
  const std::optional<zandrix::ExactProblem> problem =
      zandrix::ReadExactProblemTexts(texts, 18, '.');
  double thread = 1e9, child = 1e9;
  for (int run = 0; run < 5; ++run) {
    const zandrix::ExactCancel never{false};
    Clock::time_point start = Clock::now();
    zandrix::SolveExactProblem(*problem, never);
    thread = std::min(thread, std::chrono::duration<double>(Clock::now() - start).count());
    start = Clock::now();
    zandrix::SolveExactProblemInProcess(*problem, never);
    child = std::min(child, std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::printf("  1 -2 1 solved on a thread in %.2f ms, in a child process in %.1f ms\n",
              thread * 1e3, child * 1e3);
}

// A solve of `line` (exact, at 18 digits) as before, on a thread, and as the window runs a long
// one now, in a child process: each one's time uncancelled (the quicker of two, as the first
// pays for memory the others reuse), then stopped at fractions of that time as Esc stops it,
// how long it ran on after each stop (for the child: until it was killed and reaped).
void MeasureStops(const char* what, const Line& line, zandrix::WithForms forms) {
  using Clock = std::chrono::steady_clock;
  std::vector<std::string_view> texts(line.begin(), line.end());
  const std::optional<zandrix::ExactProblem> problem =
      zandrix::ReadExactProblemTexts(texts, 18, '.', forms);
  if (!problem)
    return;
  const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  using Solver = std::optional<zandrix::ExactSolution> (*)(const zandrix::ExactProblem&,
                                                           const zandrix::ExactCancel&);
  const struct {
    const char* where;
    Solver solve;
  } ways[] = {{"as before, on a thread", zandrix::SolveExactProblem},
              {"now, in a child process", zandrix::SolveExactProblemInProcess}};
  std::printf("  %s\n", what);
  for (const auto& way : ways) {
    zandrix::ExactCancel never{false};
    double whole = 0;
    for (int run = 0; run < 2; ++run) {
      const Clock::time_point start = Clock::now();
      way.solve(*problem, never);
      const double taken = seconds(Clock::now() - start);
      whole = run == 0 ? taken : std::min(whole, taken);
    }
    std::printf("    %-24s solved uncancelled in %.2f s; ran on after Esc for", way.where, whole);
    double worst = 0;
    for (const double fraction : {0.1, 0.3, 0.5, 0.7, 0.9}) {
      zandrix::ExactCancel cancel{false};
      Clock::time_point ended;
      bool finished = false;  // the solve ended before the stop request
      std::thread solve([&] {
        finished = way.solve(*problem, cancel).has_value();
        ended = Clock::now();
      });
      std::this_thread::sleep_for(std::chrono::duration<double>(whole * fraction));
      const Clock::time_point cancelled = Clock::now();
      cancel.store(true);
      solve.join();
      const double late = std::max(0.0, seconds(ended - cancelled)) * 1e3;
      worst = std::max(worst, late);
      if (finished)
        std::printf(" (done)");
      else
        std::printf(" %.0f", late);
      std::fflush(stdout);
    }
    std::printf(" ms; at most %.0f ms (target <= 100 ms): %s\n", worst,
                worst <= 100 ? "met" : "NOT MET");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The window solves long requests in a child of the running program: this one.
  if (zandrix::IsExactSolveWorker(argc, argv))
    return zandrix::RunExactSolveWorker();
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  double limit = 5;
  std::vector<Line> lines;
  if (argc > 1)
    limit = std::atof(argv[1]);
  for (int i = 2; i + 3 < argc; i += 4)
    lines.push_back({argv[i], argv[i + 1], argv[i + 2], argv[i + 3]});
  if (lines.empty())
    lines = {{"1", "-2", "1", "1E-1000"},
             {"1E-4950", "1", "-2", "1"},
             // A pasted field of four million digits: seconds of work for any exact solver.
             {"1", "3", "3", "1." + std::string(4000000, '0') + "1"}};

  std::string why;
  if (!zandrix::LoadExactRoots(&why)) {
    std::fprintf(stderr, "the exact library does not load: %s\n", why.c_str());
    return 1;
  }
  QTemporaryDir dir;
  MainWindow window(zandrix::SettingsLocation{dir.filePath("Zandrix.ini").toStdString(), false});
  window.show();
  const auto controls = zandrix::testing::Controls(window);
  controls.MnuOptExact->trigger();
  controls.TxtPrecision->SetValue(18);

  std::printf("exact cubics at 18 digits, each watched for at most %.1f s\n", limit);
  for (const Line& line : lines) {
    Measure(window, line, limit);
    // As before: the same solve on the event thread, which stalls it throughout. Only for the
    // lines the window finished: the others would stall this run as long.
    if (QGuiApplication::overrideCursor() == nullptr && BackgroundSolve::ThreadsRunning() == 0)
      std::printf("    as before (solved on the event thread): the window stalls %.2f s\n",
                  SolveOnThisThreadSeconds(line));
    else
      std::printf("    as before: the window would stall for the whole solve, over %.1f s\n",
                  limit);
  }
  EnterAndEscape(window, lines.back(), 12);

  std::printf("\nthe stop after Esc of a long exact cubic at 18 digits\n");
  MeasureChildCost();
  const Line fourMillion = {"1", "3", "3", "1." + std::string(4000000, '0') + "1"};
  MeasureStops("four million digits", fourMillion, zandrix::WithForms::No);
  MeasureStops("four million digits, exact forms", fourMillion, zandrix::WithForms::Yes);
  MeasureStops("16 MiB",
               {"1", "3", "3", "1." + std::string((std::size_t{16} << 20) - 3, '0') + "1"},
               zandrix::WithForms::No);

  std::printf("\nthe graph window's refresh, each line watched for at most %.1f s\n", limit);
  window.findChild<QAction*>(QStringLiteral("MnuGraph"))->trigger();
  for (const Line& line : lines) {
    const auto shown = [](const std::string& field) {
      return field.size() <= 24
                 ? field
                 : field.substr(0, 8) + "...(" + std::to_string(field.size()) + " characters)";
    };
    std::printf("  %s %s %s %s\n", shown(line[0]).c_str(), shown(line[1]).c_str(),
                shown(line[2]).c_str(), shown(line[3]).c_str());
    MeasureGraph(window, line, limit);
  }
  // A cancelled solve runs on to its end on its own thread; it is not waited for.
  std::fflush(nullptr);
  std::_Exit(0);
}
