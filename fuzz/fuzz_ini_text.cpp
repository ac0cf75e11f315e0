// The settings file's line and encoding rules alone, on bytes in memory, at the speed of plain
// code: arbitrary file contents, one key to store with an arbitrary value, then what must hold.
//   - The stored value reads back, as written less the blanks at its ends.
//   - Another key of the program, which the input picks, reads as before.
//   - The file keeps its encoding (byte-order mark), and the change touches at most one line of
//     the old file: everything before and after it is the old text unit for unit.
//   - Storing the same value again changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "IniText.h"
#include "SettingsKeys.h"

namespace {

using Key = zandrix::SettingsKey;
constexpr auto& kKeys = zandrix::kSettingsKeys;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_ini_text: %s\n", what);
  std::abort();
}

// Each read walks the whole file, so checking every key before and after each store cost some
// forty passes over an input of up to 4 KiB, about 1 ms under the sanitizers. The input picks one
// key instead; over the millions of runs of a campaign every key is compared many times over.
constexpr std::size_t kOtherKeyChoices = std::size(kKeys);

// A name the file can hold as a section or key: letters, digits and inner spaces only, so that
// no "=", "]", ";" or blank at an end changes how its line reads.
std::string SafeName(std::string raw, const char* fallback) {
  std::string name;
  for (const char c : raw)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
        (c == ' ' && !name.empty()))
      name += c;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.empty() ? fallback : name;
}

// What a read gives for a stored value: line breaks as spaces, no blanks at the ends.
std::string AsRead(const std::string& value) {
  std::string text = value;
  for (char& c : text)
    if (c == '\n' || c == '\r')
      c = ' ';
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && blank(text[start])) ++start;
  return text.substr(start);
}

// The file as its encoding's units (bytes, or UTF-16 code units in the byte order of its mark),
// without the mark, and the mark itself.
struct Units {
  std::string mark;
  std::vector<std::uint16_t> units;
};

Units Decode(std::string_view file) {
  Units decoded;
  decoded.units.reserve(file.size());
  const bool little = file.substr(0, 2) == "\xFF\xFE";
  const bool big = file.substr(0, 2) == "\xFE\xFF";
  if (little || big) {
    decoded.mark = std::string(file.substr(0, 2));
    for (std::size_t i = 2; i + 1 < file.size(); i += 2) {
      const auto a = static_cast<unsigned char>(file[i]);
      const auto b = static_cast<unsigned char>(file[i + 1]);
      decoded.units.push_back(static_cast<std::uint16_t>(big ? (a << 8) | b : (b << 8) | a));
    }
    return decoded;
  }
  if (file.substr(0, 3) == "\xEF\xBB\xBF")
    decoded.mark = std::string(file.substr(0, 3));
  for (std::size_t i = decoded.mark.size(); i < file.size(); ++i)
    decoded.units.push_back(static_cast<unsigned char>(file[i]));
  return decoded;
}

// The old text may differ from the new one only inside one line: the stretch of old units
// between the common beginning and the common end holds no line break.
void CheckOneLineChanged(std::string_view before, std::string_view after) {
  const Units old = Decode(before);
  const Units now = Decode(after);
  if (old.mark != now.mark)
    Fail("the byte-order mark or encoding changed");
  std::size_t prefix = 0;
  while (prefix < old.units.size() && prefix < now.units.size() &&
         old.units[prefix] == now.units[prefix])
    ++prefix;
  std::size_t suffix = 0;
  while (suffix < old.units.size() - prefix && suffix < now.units.size() - prefix &&
         old.units[old.units.size() - 1 - suffix] == now.units[now.units.size() - 1 - suffix])
    ++suffix;
  for (std::size_t i = prefix; i < old.units.size() - suffix; ++i)
    if (old.units[i] == '\n' || old.units[i] == '\r')
      Fail("more than one line of the old file changed");
}

}  // namespace

// The quarantine holds freed blocks back to catch a later use of them. Its default of 256 MiB
// is kept full by the few MB each run frees, at the cost of fresh pages for every run, and grew
// the process towards 1 GB; 32 MiB still holds every block freed in the last several runs. The
// stack kept for each allocation, for reports only, is cut to a few frames: unwinding and
// storing it took a tenth of the time. To read a finding in full, run it again with
// ASAN_OPTIONS=malloc_context_size=30.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=32:malloc_context_size=4";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::uint8_t choice = input.ConsumeIntegral<std::uint8_t>();
  const std::size_t other = input.ConsumeIntegralInRange<std::size_t>(0, kOtherKeyChoices - 1);
  std::string section;
  std::string key;
  if (choice < 2 * std::size(kKeys)) {
    section = kKeys[choice % std::size(kKeys)].section;
    key = kKeys[choice % std::size(kKeys)].name;
  } else {
    section = SafeName(input.ConsumeRandomLengthString(16), "Section");
    key = SafeName(input.ConsumeRandomLengthString(16), "Key");
  }
  // The program stores UTF-8 only: its values come from Qt's strings.
  const std::string raw = input.ConsumeRandomLengthString(64);
  const std::string value = QString::fromUtf8(raw.data(), qsizetype(raw.size())).toStdString();
  const std::string file = input.ConsumeRemainingBytesAsString();

  const Key& otherKey = kKeys[other];
  const std::optional<std::string> before =
      zandrix::ini::FindValue(file, otherKey.section, otherKey.name);

  const std::string changed = zandrix::ini::WithValue(file, section, key, value);
  if (zandrix::ini::FindValue(changed, section, key) != AsRead(value)) {
    std::fprintf(
        stderr, "[%s] %s=\"%s\" gave \"%s\" in:\n%s\n", section.c_str(), key.c_str(), value.c_str(),
        zandrix::ini::FindValue(changed, section, key).value_or("?").c_str(), changed.c_str());
    Fail("the stored value does not read back");
  }
  const bool same =
      QString::fromUtf8(otherKey.section)
              .compare(QString::fromStdString(section), Qt::CaseInsensitive) == 0 &&
      QString::fromUtf8(otherKey.name).compare(QString::fromStdString(key), Qt::CaseInsensitive) ==
          0;
  if (!same && zandrix::ini::FindValue(changed, otherKey.section, otherKey.name) != before)
    Fail("another key changed its value");
  CheckOneLineChanged(file, changed);
  if (zandrix::ini::WithValue(changed, section, key, value) != changed)
    Fail("storing the same value again changed the file");
  return 0;
}
