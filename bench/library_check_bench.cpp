// What checking the exact solver's library costs at its first load: LoadExactRoots (trusted
// place, headers, SHA-256 of the contents, then the dynamic loader) against a bare dlopen of the
// same file, each in a fresh process of its own, interleaved so that a busy neighbour weighs on
// both alike; and the digest alone, in process, with the processor's SHA instructions and by plain
// code. Times are of the processor (user and system), which a shared machine's load disturbs far
// less than the clock on the wall. `library_check_bench [ROUNDS]`.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ExactLoader.h"
#include "Measures.h"
#include "Sha256.h"

namespace {

// The processor time this process has used so far, in microseconds.
double ProcessorMicroseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Runs `work` in a child process and returns how long it took there, in microseconds; negative
// when it failed.
template <typename Work>
double TimedInChild(const Work& work) {
  int channel[2];
  if (::pipe(channel) != 0)
    return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const double start = ProcessorMicroseconds();
    const bool ok = work();
    const double took = ok ? ProcessorMicroseconds() - start : -1;
    const bool written = ::write(channel[1], &took, sizeof took) == sizeof took;
    ::_exit(written ? 0 : 1);
  }
  ::close(channel[1]);
  double took = -1;
  if (child < 0 || ::read(channel[0], &took, sizeof took) != sizeof took)
    took = -1;
  ::close(channel[0]);
  if (child > 0)
    ::waitpid(child, nullptr, 0);
  return took;
}

double DigestMicroseconds(const char* file, zandrix::Sha256::Instructions instructions,
                          std::size_t& bytes) {
  const double start = ProcessorMicroseconds();
  const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return -1;
  zandrix::Sha256 digest(instructions);
  std::vector<unsigned char> buffer(1 << 16);
  bytes = 0;
  for (ssize_t read; (read = ::read(fd, buffer.data(), buffer.size())) > 0;) {
    digest.Add(buffer.data(), static_cast<std::size_t>(read));
    bytes += static_cast<std::size_t>(read);
  }
  ::close(fd);
  const std::string hex = digest.HexDigest();
  return hex.empty() ? -1 : ProcessorMicroseconds() - start;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  const char* library = ZANDRIX_EXACT_LIBRARY;
  std::vector<double> bare, checked, digest, plainDigest;
  std::size_t bytes = 0;
  for (int round = 0; round < rounds; ++round) {
    const double b =
        TimedInChild([library] { return ::dlopen(library, RTLD_LAZY | RTLD_LOCAL) != nullptr; });
    const double c = TimedInChild([] { return zandrix::LoadExactRoots(); });
    const double d = DigestMicroseconds(library, zandrix::Sha256::Instructions::Fastest, bytes);
    const double p = DigestMicroseconds(library, zandrix::Sha256::Instructions::Portable, bytes);
    if (b < 0 || c < 0 || d < 0 || p < 0) {
      std::fprintf(stderr, "library_check_bench: cannot load or read %s\n", library);
      return 1;
    }
    bare.push_back(b);
    checked.push_back(c);
    digest.push_back(d);
    plainDigest.push_back(p);
  }
  const double b = Median(bare), c = Median(checked), d = Median(digest), p = Median(plainDigest);
  std::printf(
      "libzandrix-exact.so, %zu bytes, processor time, median of %d fresh processes each:\n"
      "  bare dlopen:                    %8.0f us\n"
      "  LoadExactRoots (all checks):    %8.0f us  (%.2f times the bare dlopen)\n"
      "  SHA-256 of the file in process: %8.0f us  (%.0f MB/s; the SHA instructions where the\n"
      "                                                processor has them, as the loader)\n"
      "  the same by plain code:         %8.0f us  (%.0f MB/s)\n",
      bytes, rounds, b, c, c / b, d, static_cast<double>(bytes) / d, p,
      static_cast<double>(bytes) / p);
  return 0;
}
