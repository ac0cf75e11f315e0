// Drawing the graph of one equation: the time to lay it out and paint it on a 720 x 480 picture
// and the peak resident memory of the process that did it, for equations whose scales test the
// axes (double roots whose turning point rounds off them, roots too close or too far apart for
// the extended range, coefficients at both ends of it), side by side with x^2 - 3x + 2.
//
//   graph_layout_bench [runs]        (default 5; the median of the runs is printed)
//
// Each drawing runs in a child process of its own, so that each peak is its own; a child that
// takes more than 20 s or 2.5 GB is reported as such. Runs offscreen.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GraphLayout.h"
#include "GraphModelFromExact.h"
#include "GraphPainter.h"
#include "Measures.h"

namespace {

struct Equation {
  const char* name;
  int degree;
  std::array<std::string, 4> fields;  // highest power first
};

std::string Zeros(int count) {
  return std::string(static_cast<std::size_t>(count), '0');
}

const std::vector<Equation>& Equations() {
  static const std::vector<Equation> equations = {
      {"x^2 - 3x + 2 (reference)", 2, {"1", "-3", "2"}},
      {"0.01 -2 100 (double root 100)", 2, {"0.01", "-2", "100"}},
      {"0.01 2 100 (double root -100)", 2, {"0.01", "2", "100"}},
      {"0.001 2 1000 (double root -1000)", 2, {"0.001", "2", "1000"}},
      {"double root at 1E4000", 2, {"1E-4000", "-2", "1E4000"}},
      {"roots 0 and 1E-4000", 2, {"1", "-1E-4000", "0"}},
      {"roots 1 and 1 + 1E-4000", 2, {"1", "-2." + Zeros(3999) + "1", "1." + Zeros(3999) + "1"}},
      {"1E-4950 1E4932 1", 2, {"1E-4950", "1E4932", "1"}},
      {"1E4932 1E-4950 1E4932", 2, {"1E4932", "1E-4950", "1E4932"}},
      {"1E-4950 1E4932 1E-4950 1E4932", 3, {"1E-4950", "1E4932", "1E-4950", "1E4932"}},
  };
  return equations;
}

// One drawing in this process: prints its milliseconds.
int DrawOnce(int argc, char** argv, std::size_t which) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  const Equation& e = Equations().at(which);
  zandrix::graph::GraphRequest request;
  request.degree = e.degree;
  request.fields = e.fields;
  const QFont font;
  QImage image(720, 480, QImage::Format_ARGB32_Premultiplied);
  QElapsedTimer timer;
  timer.start();
  const zandrix::graph::GraphModel model = zandrix::graph::ModelForRequest(request, 18, '.');
  const double solvedMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  timer.restart();
  const zandrix::graph::GraphLayout layout =
      zandrix::graph::LayOutGraph(model, QSizeF(image.size()), 1, font, zandrix::Language::English);
  QPainter painter(&image);
  PaintGraph(painter, layout, zandrix::graph::GraphColors::FromPalette(QPalette()), font);
  painter.end();
  const double drawnMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  std::printf("%.3f %.3f\n", solvedMs, drawnMs);
  std::fflush(stdout);
  std::_Exit(0);
}

struct Outcome {
  bool finished = false;
  double solvedMs = 0;
  double drawnMs = 0;
  double peakMiB = 0;
};

Outcome RunChild(const char* self, std::size_t which) {
  Outcome out;
  int fds[2];
  if (pipe(fds) != 0)
    return out;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    const rlimit memory{2560ul << 20, 2560ul << 20};
    setrlimit(RLIMIT_AS, &memory);
    alarm(20);
    if (std::freopen("/dev/null", "w", stderr) == nullptr)
      _exit(126);
    const std::string index = std::to_string(which);
    execl(self, self, "--once", index.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char buffer[128] = {};
  const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  out.finished = n > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                 std::sscanf(buffer, "%lf %lf", &out.solvedMs, &out.drawnMs) == 2;
  out.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--once")
    return DrawOnce(1, argv, static_cast<std::size_t>(std::atoi(argv[2])));
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

  std::printf("the graph of each equation on 720 x 480 pixels, median of %d runs\n", runs);
  std::printf("%-34s %10s %10s %10s %10s %10s\n", "", "solve ms", "draw ms", "peak MiB", "draw/ref",
              "peak/ref");
  double referenceMs = 0, referenceMiB = 0;
  for (std::size_t which = 0; which < Equations().size(); ++which) {
    std::vector<double> solved, drawn, peak;
    bool finished = true;
    for (int run = 0; run < runs && finished; ++run) {
      const Outcome o = RunChild(argv[0], which);
      finished = o.finished;
      solved.push_back(o.solvedMs);
      drawn.push_back(o.drawnMs);
      peak.push_back(o.peakMiB);
    }
    const char* name = Equations()[which].name;
    if (!finished) {
      std::printf("%-34s did not finish within 20 s and 2.5 GB (peak %.0f MiB)\n", name,
                  peak.back());
      continue;
    }
    if (which == 0) {
      referenceMs = Median(drawn);
      referenceMiB = Median(peak);
    }
    std::printf("%-34s %10.2f %10.2f %10.1f %10.2f %10.2f\n", name, Median(solved), Median(drawn),
                Median(peak), Median(drawn) / std::max(referenceMs, 1e-3),
                Median(peak) / std::max(referenceMiB, 1e-3));
  }
  return 0;
}
