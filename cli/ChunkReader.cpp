#include "ChunkReader.h"

#include <poll.h>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "FdIo.h"
#include "LineFields.h"

namespace zandrix::cli {
namespace {

constexpr std::size_t kReadSize = std::size_t{1} << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The newlines in `text`, eight bytes at a time: a byte of x = word ^ "\n\n\n\n\n\n\n\n" is
// zero exactly where the word holds a newline, and ((x & 0x7F..) + 0x7F..) | x has its top bit
// clear exactly in those bytes, with no carry from one byte into the next. Multiplying the
// flags (one bit a byte) by 0x0101.. sums them in the top byte.
long long CountNewlines(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  long long count = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    const std::uint64_t x = word ^ (kOnes * '\n');
    const std::uint64_t set = ~(((x & kLow7) + kLow7) | x) & ~kLow7;
    count += static_cast<long long>(((set >> 7) * kOnes) >> 56);
  }
  for (; i < text.size(); ++i) count += text[i] == '\n';
  return count;
}

// Where the line after the first `count` lines of `text` starts; `text` holds more.
std::size_t AfterLines(std::string_view text, long long count) {
  std::size_t end = 0;
  for (long long i = 0; i < count; ++i) end = text.find('\n', end) + 1;
  return end;
}

// Whether any line of `text` is solved or reported.
bool AnyNeedsLineNumber(std::string_view text) {
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    if (NeedsLineNumber(text.substr(0, newline)))
      return true;
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
  }
  return false;
}

}  // namespace

ChunkReader::ChunkReader(int fd, bool regularFile, int cancelFd, long long firstLine)
    : fd_(fd),
      regularFile_(regularFile),
      cancelFd_(cancelFd),
      nextLine_(firstLine),
      numbersLeft_(kMaxLineNumber - firstLine + 1),
      atStart_(firstLine == 1) {}

bool ChunkReader::MoreAtHand() {
  if (regularFile_)
    return true;
  pollfd p{fd_, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;
}

void ChunkReader::DropByteOrderMark(std::string& text) {
  if (text.size() >= kByteOrderMark.size()) {
    if (std::string_view(text).starts_with(kByteOrderMark))
      text.erase(0, kByteOrderMark.size());
    atStart_ = false;
  } else if (ended_ || text.find('\n') != std::string::npos) {
    atStart_ = false;
  }
}

bool ChunkReader::ReadMore(std::string& text) {
  if (cancelFd_ >= 0 && !regularFile_) {
    pollfd p[2] = {{fd_, POLLIN, 0}, {cancelFd_, POLLIN, 0}};
    while (::poll(p, 2, -1) < 0 && errno == EINTR) {
    }
    if (p[1].revents != 0) {
      stop_ = Status::Cancelled;
      return false;
    }
  }
  const std::size_t before = text.size();
  text.resize(before + kReadSize);
  const ssize_t got = ReadSome(fd_, text.data() + before, kReadSize);
  if (got < 0) {
    error_ = errno;
    stop_ = Status::Error;
    text.resize(before);
    return false;
  }
  text.resize(before + static_cast<std::size_t>(got));
  bytesRead_ += static_cast<std::size_t>(got);
  if (got == 0) {
    ended_ = true;
    if (atStart_)
      DropByteOrderMark(text);
    return false;
  }
  if (skipping_) {
    // The rest of an over-long line: keep nothing before its newline.
    const std::size_t newline = text.find('\n', before);
    if (newline == std::string::npos) {
      text.resize(before);
    } else {
      text.erase(before, newline - before);
      skipping_ = false;
    }
  }
  if (atStart_)
    DropByteOrderMark(text);
  return true;
}

ChunkReader::Status ChunkReader::Next(InputChunk& chunk) {
  for (;;) {
    const Status status = Read(chunk);
    // A chunk of nothing but blank lines and comments past the largest number is dropped.
    if (status != Status::Chunk || chunk.lineCount > 0)
      return status;
  }
}

ChunkReader::Status ChunkReader::Read(InputChunk& chunk) {
  if (outOfNumbers_)
    return Status::OutOfLineNumbers;
  std::string& text = chunk.text;
  // The carried piece of a line starts the chunk. It is copied, not swapped in: the carry keeps
  // its own small buffer, never that of a chunk which held a long line.
  text.assign(carry_);
  carry_.clear();
  chunk.firstLine = nextLine_;

  std::size_t lastNewline = std::string::npos;  // the carry holds no newline
  for (;;) {
    if (lastNewline != std::string::npos && (text.size() >= kTargetSize || ended_ || !MoreAtHand()))
      break;
    if (ended_)
      break;
    // A byte-order mark dropped at the start shifts what was read: search it all then.
    const std::size_t searchFrom = atStart_ ? 0 : text.size();
    if (!ReadMore(text)) {
      if (stop_ != Status::End)
        return stop_;
      continue;
    }
    if (const void* at = ::memrchr(text.data() + searchFrom, '\n', text.size() - searchFrom))
      lastNewline = static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
    // Memory stays bounded however long a line grows: keep just enough to know it is too long.
    const std::size_t lineStart = lastNewline == std::string::npos ? 0 : lastNewline + 1;
    if (text.size() - lineStart > kMaxLineLength + 1) {
      text.resize(lineStart + kMaxLineLength + 1);
      skipping_ = true;
    }
  }

  if (lastNewline == std::string::npos) {
    if (text.empty())
      return Status::End;
    chunk.lineCount = 1;  // the last line of the input, without its newline
  } else {
    carry_.assign(text, lastNewline + 1);
    text.resize(lastNewline + 1);
    chunk.lineCount = CountNewlines(text);
  }
  if (chunk.lineCount > numbersLeft_) {
    // Numbers beyond the counter's range would wrap. Blank lines and comments there need
    // none and are dropped; any other line stops the input after the lines that have one.
    const std::size_t numbered = AfterLines(text, numbersLeft_);
    if (AnyNeedsLineNumber(std::string_view(text).substr(numbered))) {
      outOfNumbers_ = true;
      carry_.clear();
      if (numbersLeft_ == 0)
        return Status::OutOfLineNumbers;
    }
    text.resize(numbered);
    chunk.lineCount = numbersLeft_;
  }
  chunk.inputBytes = bytesRead_ - bytesHandedOut_;
  bytesHandedOut_ = bytesRead_;
  numbersLeft_ -= chunk.lineCount;
  if (numbersLeft_ > 0)
    nextLine_ += chunk.lineCount;
  return Status::Chunk;
}

}  // namespace zandrix::cli
