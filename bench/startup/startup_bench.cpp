// Startup benchmark: starts Zandrix and a minimal Qt Widgets window in alternation under an X
// server and measures, from the outside and the same way for both, the time from starting the
// process until its main window is mapped and painted, the processor time it used until then,
// and its resident memory once shown.
//
//   startup_bench [runs per program]        (default 11)
//
// Without DISPLAY it starts its own Xvfb on :99. The display must have no window manager: the
// driver watches the root window for the programs' top-level windows being mapped. Paths of the
// two programs are built in.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Measures.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double mappedMs = 0;
  double paintedMs = 0;
  double cpuMs = 0;  // user + system time until painted: less disturbed by a loaded machine
  long rssKb = 0;
  long hwmKb = 0;
};

int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

pid_t Spawn(const std::string& path, const std::string& display) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    if (chdir("/tmp") != 0)
      _exit(126);
    // Qt's start-up notes would only clutter the figures.
    if (std::freopen("/dev/null", "w", stderr) == nullptr)
      _exit(126);
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

long StatusKb(pid_t pid, const char* key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0)
      return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
  }
  return -1;
}

// utime + stime from /proc/<pid>/stat, in milliseconds.
double CpuMs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name in parentheses may hold blanks; field 3 follows it.
  const size_t close = text.rfind(')');
  if (close == std::string::npos)
    return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14)
      utime = std::stol(field);
    if (i == 15)
      stime = std::stol(field);
  }
  return (utime + stime) * 1000.0 / sysconf(_SC_CLK_TCK);
}

std::optional<unsigned long> WindowPid(Display* display, Window window) {
  static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) != Success ||
      data == nullptr)
    return std::nullopt;
  std::optional<unsigned long> pid;
  if (count == 1 && format == 32)
    pid = *reinterpret_cast<unsigned long*>(data);
  XFree(data);
  return pid;
}

// A window counts as painted once its pixels are no longer all the same: Qt flushes its
// first complete frame in one go, and until then the server shows an unpainted window.
bool Painted(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes))
    return false;
  XImage* image =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr)
    return false;
  bool varied = false;
  const unsigned long first = XGetPixel(image, 0, 0);
  for (int y = 0; y < image->height && !varied; y += 2) {
    for (int x = 0; x < image->width; x += 2) {
      if (XGetPixel(image, x, y) != first) {
        varied = true;
        break;
      }
    }
  }
  XDestroyImage(image);
  return varied;
}

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::optional<Sample> Measure(Display* display, const std::string& path,
                              const std::string& displayName) {
  const Window root = DefaultRootWindow(display);
  // Drop events left from the previous run.
  XSync(display, True);
  const Clock::time_point start = Clock::now();
  const pid_t pid = Spawn(path, displayName);
  Sample sample;
  Window shown = 0;
  const auto deadline = start + std::chrono::seconds(20);
  while (shown == 0 && Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.event != root)
        continue;
      const Window window = event.xmap.window;
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display, window, &attributes) || attributes.width < 100 ||
          attributes.height < 100)
        continue;
      const std::optional<unsigned long> owner = WindowPid(display, window);
      if (owner && *owner != static_cast<unsigned long>(pid))
        continue;
      shown = window;
      sample.mappedMs = MsSince(start);
      break;
    }
    if (shown == 0) {
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      poll(&fd, 1, 5);
    }
  }
  bool painted = false;
  while (shown != 0 && !painted && Clock::now() < deadline) {
    painted = Painted(display, shown);
    if (painted) {
      sample.paintedMs = MsSince(start);
      sample.cpuMs = CpuMs(pid);
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }
  if (painted) {
    // Let the event loop settle before reading the memory figures.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    sample.rssKb = StatusKb(pid, "VmRSS");
    sample.hwmKb = StatusKb(pid, "VmHWM");
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!painted)
    return std::nullopt;
  return sample;
}

struct Summary {
  double mapped, painted, cpu, rssMb, hwmMb;
};

Summary Summarise(const std::vector<Sample>& samples) {
  std::vector<double> mapped, painted, cpu, rss, hwm;
  for (const Sample& s : samples) {
    mapped.push_back(s.mappedMs);
    painted.push_back(s.paintedMs);
    cpu.push_back(s.cpuMs);
    rss.push_back(s.rssKb / 1024.0);
    hwm.push_back(s.hwmKb / 1024.0);
  }
  return {Median(mapped), Median(painted), Median(cpu), Median(rss), Median(hwm)};
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  std::string displayName = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  pid_t xvfb = 0;
  if (displayName.empty()) {
    displayName = ":99";
    xvfb = fork();
    if (xvfb == 0) {
      execlp("Xvfb", "Xvfb", ":99", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  Display* display = nullptr;
  for (int attempt = 0; attempt < 100 && display == nullptr; ++attempt) {
    display = XOpenDisplay(displayName.c_str());
    if (display == nullptr)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open display %s\n", displayName.c_str());
    return 1;
  }
  XSetErrorHandler(IgnoreXError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  const std::string programs[2] = {ZANDRIX_MINIMAL_WINDOW, ZANDRIX_EXECUTABLE};
  const char* const names[2] = {"minimal window", "Zandrix"};
  std::vector<Sample> samples[2];
  // One warm-up start of each fills the page cache and the font cache alike for both.
  for (const std::string& program : programs) Measure(display, program, displayName);
  for (int run = 0; run < runs; ++run) {
    for (int which : {run % 2, 1 - run % 2}) {
      const std::optional<Sample> sample = Measure(display, programs[which], displayName);
      if (!sample) {
        std::fprintf(stderr, "%s did not show a painted window\n", names[which]);
        return 1;
      }
      samples[which].push_back(*sample);
    }
  }
  XCloseDisplay(display);
  if (xvfb > 0) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }

  const Summary minimal = Summarise(samples[0]);
  const Summary zandrix = Summarise(samples[1]);
  std::printf("startup, median of %d runs each, alternating\n", runs);
  std::printf("%-16s %11s %11s %11s %11s %11s\n", "", "mapped ms", "painted ms", "CPU ms",
              "VmRSS MiB", "VmHWM MiB");
  for (const auto& [name, s] : {std::pair{names[0], minimal}, std::pair{names[1], zandrix}})
    std::printf("%-16s %11.1f %11.1f %11.1f %11.1f %11.1f\n", name, s.mapped, s.painted, s.cpu,
                s.rssMb, s.hwmMb);
  std::printf("%-16s %11.2f %11.2f %11.2f %11.2f %11.2f   (target: at most 1.15)\n", "ratio",
              zandrix.mapped / minimal.mapped, zandrix.painted / minimal.painted,
              zandrix.cpu / minimal.cpu, zandrix.rssMb / minimal.rssMb,
              zandrix.hwmMb / minimal.hwmMb);
  return 0;
}
