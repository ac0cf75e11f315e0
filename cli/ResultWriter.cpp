/*
 * Both overloads share one sticky error: a chunk goes out slice by slice through the text
 * overload, so a failed slice stops the rest.
 */
#include "ResultWriter.h"

#include <cerrno>

#include "FdIo.h"

namespace zandrix::cli {

bool ResultWriter::Write(std::string_view text) {
  if (error_ != 0)
    return false;
  if (!WriteAll(fd_, text))
    error_ = errno != 0 ? errno : EIO;
  return error_ == 0;
}

bool ResultWriter::Write(const ChunkResult& result) {
  std::string_view out = result.out;
  std::size_t written = 0;
  std::size_t reported = 0;
  // Marks hold end offsets: with outEnd 10, then 25, the second pass writes bytes 10 to 24.
  for (const auto& [outEnd, reportsEnd] : result.marks) {
    if (!Write(out.substr(written, outEnd - written)))
      return false;
    written = outEnd;
    progress_.Erase();
    WriteAll(2, std::string_view(result.reports).substr(reported, reportsEnd - reported));
    reported = reportsEnd;
  }
  return Write(out.substr(written));
}

}  // namespace zandrix::cli
