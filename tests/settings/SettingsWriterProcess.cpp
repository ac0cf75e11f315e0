// One of the copies in the two-copies test: saves the window's settings as a closing window
// does, with values naming this copy. Exit code 0 when the save succeeded, 1 when it failed.
#include <cstdio>
#include <string>

#include "SettingsAccessor.h"
#include "TaggedSettings.h"
#include "WindowSettings.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE TAG\n", argv[0]);
    return 2;
  }
  try {
    zandrix::WriteWindowSettings(zandrix::SettingsAccessor(argv[1]),
                                 zandrix::testing::SettingsOf(argv[2]));
  } catch (const zandrix::SettingsWriteError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
