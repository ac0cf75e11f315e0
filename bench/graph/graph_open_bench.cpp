// Opening the graph window for a cubic: the time from the Graph command to the window's first
// painted frame, and the resident memory it adds, each in a fresh process on an X server, side
// by side with the about box opened the same way in the same run.
//
//   graph_open_bench [runs per window]        (default 9)
//
// Without DISPLAY it starts its own Xvfb on :98. Each measurement runs in a child process of its
// own (this program with --once), so every opening is a first one.
#include <sys/wait.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "AboutBox.h"
#include "GraphView.h"
#include "GraphWindow.h"
#include "MainWindow.h"
#include "MainWindowControls.h"
#include "Measures.h"

using zandrix::testing::Controls;

namespace {

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0)
      return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Counts the paint events a widget has finished.
class PaintWatch : public QObject {
 public:
  int painted = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++painted;
    return false;
  }
};

void Settle(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// One opening in this process: prints "milliseconds kilobytes".
int MeasureOnce(int argc, char** argv, const std::string& which) {
  QApplication app(argc, argv);
  MainWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window, 5000))
    return 1;
  Settle(300);
  Controls(window).PageControl->setCurrentWidget(Controls(window).TabSheet4);
  Controls(window).TxtA3->setText(QStringLiteral("1"));
  Controls(window).TxtB3->setText(QStringLiteral("-6"));
  Controls(window).TxtC3->setText(QStringLiteral("11"));
  Controls(window).TxtD3->setText(QStringLiteral("-6"));
  Controls(window).BtnOK->click();
  Settle(300);

  PaintWatch watch;
  const long before = ResidentKb();
  QElapsedTimer timer;
  timer.start();
  QWidget* opened = nullptr;
  QWidget* drawing = nullptr;
  if (which == "graph") {
    window.findChild<QAction*>(QStringLiteral("MnuGraph"))->trigger();
    auto* graph = window.findChild<zandrix::graph::GraphWindow*>();
    opened = graph;
    drawing = graph->View();
  } else {
    auto* about = new AboutBox(&window);
    about->show();
    opened = drawing = about;
  }
  drawing->installEventFilter(&watch);
  // The graph solves on a thread of its own: its frame counts once the solution is there.
  auto* graph = qobject_cast<zandrix::graph::GraphWindow*>(opened);
  const auto solving = [graph] { return graph != nullptr && graph->Working(); };
  while (solving()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (timer.elapsed() > 10000)
      return 1;
  }
  watch.painted = 0;
  // The first frame: the window is exposed and its drawing painted and flushed.
  while (!(opened->windowHandle() && opened->windowHandle()->isExposed() && watch.painted > 0)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (timer.elapsed() > 10000)
      return 1;
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  Settle(400);
  const long after = ResidentKb();
  std::printf("%.3f %ld\n", ms, after - before);
  std::fflush(stdout);
  std::_Exit(0);  // no settings file written, no teardown measured
}

bool RunChild(const char* self, const char* which, double& ms, long& kb) {
  int fds[2];
  if (pipe(fds) != 0)
    return false;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    if (std::freopen("/dev/null", "w", stderr) == nullptr)
      _exit(126);
    execl(self, self, "--once", which, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char buffer[128] = {};
  const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return n > 0 && std::sscanf(buffer, "%lf %ld", &ms, &kb) == 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--once")
    return MeasureOnce(1, argv, argv[2]);

  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  pid_t xvfb = 0;
  if (std::getenv("DISPLAY") == nullptr) {
    xvfb = fork();
    if (xvfb == 0) {
      execlp("Xvfb", "Xvfb", ":98", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    setenv("DISPLAY", ":98", 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);

  const char* const names[2] = {"graph", "about"};
  std::vector<double> ms[2], mb[2];
  for (int run = 0; run < runs; ++run) {
    for (int which : {run % 2, 1 - run % 2}) {
      double t = 0;
      long kb = 0;
      if (!RunChild(argv[0], names[which], t, kb)) {
        std::fprintf(stderr, "the %s window did not show a painted frame\n", names[which]);
        if (xvfb > 0)
          kill(xvfb, SIGTERM);
        return 1;
      }
      ms[which].push_back(t);
      mb[which].push_back(kb / 1024.0);
    }
  }
  if (xvfb > 0) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }

  std::printf("opening a window after solving x^3 - 6x^2 + 11x - 6, median of %d runs each\n",
              runs);
  std::printf("%-22s %14s %14s\n", "", "first frame ms", "added MiB");
  std::printf("%-22s %14.1f %14.2f\n", "graph window", Median(ms[0]), Median(mb[0]));
  std::printf("%-22s %14.1f %14.2f\n", "about box (reference)", Median(ms[1]), Median(mb[1]));
  std::printf("%-22s %14.2f %14.2f   (target: below 1, i.e. 100 ms and 3 MiB)\n", "graph / target",
              Median(ms[0]) / 100.0, Median(mb[0]) / 3.0);
  std::printf("%-22s %14.2f %14.2f\n", "graph / about box", Median(ms[0]) / Median(ms[1]),
              Median(mb[0]) / std::max(Median(mb[1]), 0.01));
  return 0;
}
