/*
 * Counts lines and bytes and rewrites one status line on descriptor 2. Advance counts even when
 * disabled or not yet due to draw; shown_ records that a line is on display, so that Erase writes
 * nothing when there is none.
 */
#include "Progress.h"

#include "FdIo.h"

namespace zandrix::cli {
namespace {

constexpr std::string_view kEraseLine = "\r\033[K";
constexpr auto kRedrawEvery = std::chrono::milliseconds(250);

}  // namespace

Progress::Progress(bool enabled, long long totalBytes)
    : enabled_(enabled), totalBytes_(totalBytes), start_(Clock::now()) {
  // A file of known size shows its share from the first chunk; other input after a second.
  nextDraw_ = totalBytes_ > 0 ? start_ : start_ + std::chrono::seconds(1);
}

void Progress::Advance(long long lines, std::size_t bytes) {
  lines_ += lines;
  bytes_ += static_cast<long long>(bytes);
  if (!enabled_)
    return;
  const Clock::time_point now = Clock::now();
  if (now < nextDraw_)
    return;
  // Counted from this draw, so a long pause is not followed by a burst of redraws.
  nextDraw_ = now + kRedrawEvery;

  const double seconds = std::chrono::duration<double>(now - start_).count();
  text_.assign(kEraseLine);
  text_.append("zandrix-solve: ").append(std::to_string(lines_)).append(" lines, ");
  text_.append(std::to_string(static_cast<long long>(lines_ / seconds))).append(" lines/s");
  if (totalBytes_ > 0) {
    // Capped at 100 in case more bytes arrive than were announced; 512 of 2048 gives 51200 / 2048
    // = 25.
    const long long percent = bytes_ >= totalBytes_ ? 100 : bytes_ * 100 / totalBytes_;
    text_.append(", ").append(std::to_string(percent)).append("%");
  }
  WriteAll(2, text_);
  shown_ = true;
}

void Progress::Erase() {
  if (!shown_)
    return;
  WriteAll(2, kEraseLine);
  shown_ = false;
}

}  // namespace zandrix::cli
