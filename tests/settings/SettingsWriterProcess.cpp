// One of the copies in the two-copies test: stores the fourteen keys of the settings file, as a
// closing window does, each with a value naming this copy. Exit code 0 when every write
// succeeded, 1 when one failed.
#include <cstdio>
#include <span>
#include <string>

#include "SettingsAccessor.h"
#include "TaggedValue.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE TAG\n", argv[0]);
    return 2;
  }
  const zandrix::SettingsAccessor settings(argv[1]);
  const std::string tag = argv[2];
  try {
    for (const zandrix::SettingsKey& key :
         std::span(zandrix::kSettingsKeys).first(zandrix::kAlwaysStoredKeyCount))
      settings.WriteString(key.section, key.name, zandrix::testing::ValueOf(tag, key));
  } catch (const zandrix::SettingsWriteError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
