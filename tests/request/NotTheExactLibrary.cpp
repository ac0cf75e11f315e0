// A loadable library without the exact solver's entry point, as one from another build. Its
// constructor leaves a mark (the file named by ZANDRIX_TEST_CONSTRUCTOR_MARK) when it runs,
// as a library planted by someone else would run its code at loading.
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void LeaveMark() {
  if (const char* mark = std::getenv("ZANDRIX_TEST_CONSTRUCTOR_MARK")) {
    if (std::FILE* file = std::fopen(mark, "w"))
      std::fclose(file);
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int zandrix_something_else() {
  return 0;
}
