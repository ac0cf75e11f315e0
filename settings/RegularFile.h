#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zandrix::ini {

// What reading the settings file found.
enum class FileState {
  Missing,   // no such file (nor, maybe, its folder)
  Read,      // a regular file, read whole
  Unusable,  // something else: a folder, device, pipe or socket, a file larger than the
             // bound, or one that could not be read
};

struct FileContents {
  FileState state = FileState::Missing;
  std::string bytes;
  // For a file read: its permission bits and owner, which a new file taking its place keeps.
  unsigned mode = 0;
  unsigned owner = 0;
  unsigned group = 0;
};

// Reads the file at `path` when it is a regular file (a symbolic link is followed) of at most
// `maxSize` bytes. Never waits on a pipe or device and never reads more than `maxSize` + 1 bytes,
// whatever the path names.
FileContents ReadRegularFile(const std::string& path, std::size_t maxSize);

}  // namespace zandrix::ini
