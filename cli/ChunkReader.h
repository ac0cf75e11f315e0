#pragma once

#include <cstddef>
#include <string>

#include "InputChunk.h"

namespace zandrix::cli {

// Cuts an input into chunks of whole lines, reading through the chunk's own buffer so that
// memory follows the chunk size and the longest line, never the length of the input. A UTF-8
// byte-order mark at the start of the input is dropped when the input starts at line 1; an
// input that starts further on is a piece of a larger one, whose mark, if any, came before
// line 1. A line longer than kMaxLineLength is kept as its first kMaxLineLength + 1 bytes,
// which is enough to report it; the rest of it is read and dropped.
class ChunkReader {
 public:
  // OutOfLineNumbers: a line that is solved or reported comes past the largest line number,
  // kMaxLineNumber; the chunks before held every line up to it, and nothing after it is read.
  // Blank lines and comments past it are read and dropped.
  enum class Status { Chunk, End, Error, Cancelled, OutOfLineNumbers };

  // `regularFile`: reads never wait, so a chunk is filled to its target size. `cancelFd`, if
  // not -1, is watched while waiting for input: once it is readable, Next gives up.
  // `firstLine` (1 or more) is the number of the input's first line.
  ChunkReader(int fd, bool regularFile, int cancelFd = -1, long long firstLine = 1);

  // The next chunk, numbered from the line after the previous one. On Error errno is kept
  // in error().
  Status Next(InputChunk& chunk);
  int error() const { return error_; }

  // About this many bytes of input make a chunk, when that much is at hand.
  static constexpr std::size_t kTargetSize = std::size_t{1} << 16;

 private:
  // Next, except that it may give a chunk of no lines when it dropped the lines it read.
  Status Read(InputChunk& chunk);
  // Appends what one read gives; false at the end of the input or on error/cancel.
  bool ReadMore(std::string& text);
  bool MoreAtHand();
  void DropByteOrderMark(std::string& text);

  int fd_;
  bool regularFile_;
  int cancelFd_;
  std::string carry_;  // an unfinished line read with the previous chunk, at most two reads
  long long nextLine_;
  long long numbersLeft_;  // lines that can still be numbered, nextLine_ to kMaxLineNumber
  bool outOfNumbers_ = false;
  bool atStart_;
  bool skipping_ = false;  // inside an over-long line
  bool ended_ = false;
  Status stop_ = Status::End;
  int error_ = 0;
  std::size_t bytesRead_ = 0;
  std::size_t bytesHandedOut_ = 0;
};

}  // namespace zandrix::cli
