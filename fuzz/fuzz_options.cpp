// Arbitrary command lines, the arguments separated by NUL bytes, to the companion's option
// parser: it never fails other than with a usage error, and what it accepts is in range for
// every option of the table, with 3 or 4 coefficients or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "FormatNumber.h"
#include "Options.h"

namespace {

void Require(bool holds) {
  if (!holds)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  const zandrix::cli::ParseResult result = zandrix::cli::ParseArguments(args);
  if (!result.error.empty())
    return 0;
  const zandrix::cli::Options& options = result.options;
  if (options.showHelp || options.showVersion)
    return 0;
  Require(options.precision >= zandrix::kMinPrecision &&
          options.precision <= zandrix::kMaxPrecision);
  Require(options.jobs >= 0 && options.jobs <= 1024);
  Require(options.firstLine >= 1);
  Require(!options.forms || options.exact);
  const std::size_t count = options.coefficients.size();
  Require(count == 0 || count == 3 || count == 4);
  Require(count == 0 || (options.inputFiles.empty() && options.firstLine == 1));
  for (const auto& name : options.inputFiles) Require(!name.empty());
  return 0;
}
