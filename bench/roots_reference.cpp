// The yardstick for the companion's batch speed: a plain roots-only solver as one would write
// it in an afternoon. It reads each field with strtold, solves with the textbook closed forms
// in long double and libm, and writes only the roots, each with std::to_chars at 4 significant
// digits. No equation line, no classification sentence, no fault checks.
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

class Output {
 public:
  ~Output() { Flush(); }
  void Number(long double value) {
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 4);
    buffer_.append(text, result.ptr);
  }
  void Char(char c) { buffer_.push_back(c); }
  void EndLine() {
    buffer_.push_back('\n');
    if (buffer_.size() >= (1 << 16))
      Flush();
  }
  void Flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t n = write(1, buffer_.data() + done, buffer_.size() - done);
      if (n <= 0)
        std::exit(1);
      done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
  }

 private:
  std::string buffer_;
};

void Complex(Output& out, long double re, long double im) {
  out.Number(re);
  out.Char(' ');
  out.Number(im);
}

// a x^2 + b x + c with the cancellation-free form of the formula.
void Quadratic(Output& out, long double a, long double b, long double c) {
  if (a == 0) {
    if (b != 0)
      out.Number(-c / b);
    return;
  }
  const long double disc = b * b - 4 * a * c;
  if (disc < 0) {
    Complex(out, -b / (2 * a), std::sqrt(-disc) / (2 * a));
    return;
  }
  const long double q = -0.5L * (b + std::copysign(std::sqrt(disc), b));
  const long double x1 = q / a;
  const long double x2 = q != 0 ? c / q : x1;
  out.Number(x1);
  out.Char(' ');
  out.Number(x2);
}

// a x^3 + b x^2 + c x + d by Cardano's form or the trigonometric one.
void Cubic(Output& out, long double a, long double b, long double c, long double d) {
  if (a == 0)
    return Quadratic(out, b, c, d);
  const long double s = b / (3 * a);
  const long double p = (3 * a * c - b * b) / (3 * a * a);
  const long double q = (2 * b * b * b - 9 * a * b * c + 27 * a * a * d) / (27 * a * a * a);
  const long double disc = q * q / 4 + p * p * p / 27;
  if (disc > 0) {
    const long double w = std::sqrt(disc);
    const long double u = std::cbrt(-q / 2 + w);
    const long double v = std::cbrt(-q / 2 - w);
    out.Number(u + v - s);
    out.Char(' ');
    Complex(out, -(u + v) / 2 - s, std::sqrt(3.0L) * (u - v) / 2);
  } else if (p == 0) {
    out.Number(-s);
  } else {
    const long double r = 2 * std::sqrt(-p / 3);
    const long double phi = std::acos(std::fmax(-1.0L, std::fmin(1.0L, 3 * q / (p * r)))) / 3;
    for (int k = 0; k < 3; ++k) {
      if (k)
        out.Char(' ');
      out.Number(r * std::cos(phi - 2 * 3.14159265358979323846L * k / 3) - s);
    }
  }
}

void SolveLine(Output& out, const char* line) {
  long double f[5];
  int count = 0;
  char* end = nullptr;
  for (const char* p = line; count < 5; p = end) {
    f[count] = std::strtold(p, &end);
    if (end == p)
      break;
    ++count;
  }
  if (count == 3)
    Quadratic(out, f[0], f[1], f[2]);
  if (count == 4)
    Cubic(out, f[0], f[1], f[2], f[3]);
  out.EndLine();
}

}  // namespace

int main() {
  Output out;
  std::vector<char> buffer(1 << 20);
  std::size_t filled = 0;
  for (;;) {
    const ssize_t got = read(0, buffer.data() + filled, buffer.size() - filled - 1);
    if (got <= 0)
      break;
    filled += static_cast<std::size_t>(got);
    std::size_t start = 0;
    for (char* nl;
         (nl = static_cast<char*>(std::memchr(buffer.data() + start, '\n', filled - start)));) {
      *nl = '\0';
      SolveLine(out, buffer.data() + start);
      start = static_cast<std::size_t>(nl - buffer.data()) + 1;
    }
    std::memmove(buffer.data(), buffer.data() + start, filled - start);
    filled -= start;
    if (filled + 1 == buffer.size())
      buffer.resize(buffer.size() * 2);
  }
  if (filled > 0) {
    buffer[filled] = '\0';
    SolveLine(out, buffer.data());
  }
  return 0;
}
