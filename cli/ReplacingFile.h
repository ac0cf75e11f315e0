#pragma once

#include <string>

namespace zandrix::cli {

// The output file of --output. It is written under no name (or, where the file system cannot
// do that, under a hidden temporary name that a signal handler removes) and takes its name only
// when Commit is called, replacing the old file in one step: a run that is interrupted or
// fails leaves the old file, or none, never half a file. A replaced file keeps its permission
// bits; one that may not be written is refused. A symbolic link keeps pointing where it did,
// and a dangling one gets its target created. A name that is not a regular file (a device, a
// pipe) is written directly, and one of the process's own streams (/dev/stdout, /dev/fd/N)
// through the descriptor it already has.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // On failure returns false with a message that names the file.
  bool Open(const std::string& path, std::string& error);
  int fd() const { return fd_; }

  // Gives the written file its name. On failure returns false with a message.
  bool Commit(std::string& error);

 private:
  void Discard();
  bool OpenUnnamed(const std::string& directory, int mode);
  bool OpenTemporary(const std::string& directory, int mode);

  std::string path_;       // the name the file takes
  std::string temporary_;  // the temporary name, when the file has one
  int fd_ = -1;
  bool direct_ = false;  // written in place (not a regular file)
  bool unnamed_ = false;
};

}  // namespace zandrix::cli
