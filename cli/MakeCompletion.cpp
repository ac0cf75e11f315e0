// Writes the bash completion of zandrix-solve, made from its option table, to the file named
// by the only argument; run by the build.
#include <fstream>
#include <iostream>

#include "CompletionScript.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-completion OUTPUT-FILE\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << zandrix::cli::BashCompletionScript();
  out.close();
  if (!out) {
    std::cerr << "make-completion: cannot write '" << argv[1] << "'\n";
    return 1;
  }
  return 0;
}
