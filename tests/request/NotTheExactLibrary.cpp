// A loadable library without the exact solver's entry point, as one from another build.
extern "C" __attribute__((visibility("default"))) int zandrix_something_else() {
  return 0;
}
