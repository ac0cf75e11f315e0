// The settings file at its largest (IniFile.h's bound of 1 MiB) in shapes that stress the line
// rules: the time of a load's reads of every key and of a save, through the accessor on the
// bytes in memory (no file operations), beside one plain pass that counts the file's line
// breaks, the least any read can cost. Prints ms per load and save and the ratio to that pass.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "IniFile.h"
#include "SettingsAccessor.h"
#include "WindowSettings.h"

namespace {

using Clock = std::chrono::steady_clock;

volatile std::size_t g_sink = 0;

template <typename Work>
double BestMilliseconds(int rounds, Work work) {
  double best = 1e300;
  for (int round = 0; round < rounds; ++round) {
    const auto start = Clock::now();
    work();
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    best = std::min(best, elapsed.count());
  }
  return best;
}

std::string Repeated(const std::string& piece, std::size_t size) {
  std::string text;
  while (text.size() + piece.size() <= size) text += piece;
  return text;
}

std::string Utf16(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

}  // namespace

int main() {
  // Room for the keys a save adds, within the bound.
  const std::size_t size = zandrix::ini::kMaxFileSize - 4096;
  struct Shape {
    const char* name;
    std::string file;
  };
  const Shape shapes[] = {
      {"LF only", std::string(size, '\n')},
      {"CR only", std::string(size, '\r')},
      {"key lines", "[Options]\n" + Repeated("Key=value\n", size - 10)},
      {"section lines", Repeated("[Section]\n", size)},
      {"one long line", std::string(size, 'x')},
      {"UTF-16 key lines", Utf16("[Options]\r\n" + Repeated("Key=value\r\n", size / 2 - 16))},
  };
  std::printf("%-18s %10s %10s %10s %8s\n", "1 MiB file", "pass ms", "load ms", "save ms",
              "load/pass");
  for (const Shape& shape : shapes) {
    const double pass = BestMilliseconds(5, [&] {
      g_sink =
          g_sink + static_cast<std::size_t>(std::count(shape.file.begin(), shape.file.end(), '\n') +
                                            std::count(shape.file.begin(), shape.file.end(), '\r'));
    });
    const double load = BestMilliseconds(3, [&] {
      std::string bytes = shape.file;
      const auto file = zandrix::SettingsAccessor::InMemory(bytes, "bench");
      g_sink = g_sink + zandrix::ReadWindowSettings(file, {}).fontName.size();
    });
    const double save = BestMilliseconds(3, [&] {
      std::string bytes = shape.file;
      const auto file = zandrix::SettingsAccessor::InMemory(bytes, "bench");
      zandrix::WriteWindowSettings(file, {});
      g_sink = g_sink + bytes.size();
    });
    std::printf("%-18s %10.2f %10.2f %10.2f %8.0f\n", shape.name, pass, load, save, load / pass);
  }
  return 0;
}
