#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Starting the built companion as a user would, with chosen standard streams.
namespace solver_process {

// Descriptors that become the child's standard input, output and error; -1 leaves the
// test's own.
struct Streams {
  int in = -1;
  int out = -1;
  int err = -1;
};

struct Exit {
  int status = -1;  // the exit status, or -1 when a signal ended the child
  int signal = 0;
  long maxRssKiB = 0;
};

// While it lives, the functions below start `program` (a copy of the companion placed
// elsewhere) in place of the built one.
class OtherProgram {
 public:
  explicit OtherProgram(std::string program);
  ~OtherProgram();
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;
};

// Starts zandrix-solve. SIGPIPE is at its default in the child unless `ignoreSigpipe`.
pid_t Start(const std::vector<std::string>& args, const Streams& streams,
            bool ignoreSigpipe = false);
Exit Wait(pid_t pid);

struct Run {
  std::string out;
  std::string err;
  int status = -1;
  long maxRssKiB = 0;
  std::size_t fed = 0;  // bytes of input the child took before it exited or the input ended
};

// Runs the companion with the given arguments and standard input, feeding the input and
// collecting both output streams together so that large data cannot dead-lock on full pipes.
Run RunSolver(const std::vector<std::string>& args, const std::string& input = "");

// The same with the input made piece by piece: `next` gives the next piece, empty at the end.
// Feeding stops early when the child closes its input.
Run RunSolverFed(const std::vector<std::string>& args,
                 const std::function<std::string_view()>& next);

// A file in a fresh temporary directory that is removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  std::string Path(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }
  std::vector<std::string> Entries() const;

 private:
  std::string path_;
};

void WriteFile(const std::string& path, const std::string& text);
std::string ReadFile(const std::string& path);

}  // namespace solver_process
