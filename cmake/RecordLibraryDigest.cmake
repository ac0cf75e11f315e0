# Run by the build once the exact solver's library is linked: writes its SHA-256 digest into a
# source of the programs' loader, which loads only a library of that digest.
# Usage: cmake -DLIBRARY=<libzandrix-exact.so> -DOUTPUT=<ExactLibraryDigest.cpp> -P this file.
file(SHA256 "${LIBRARY}" digest)
string(CONFIGURE [[#include "ExactLibraryDigest.h"

namespace zandrix {

const char kExactLibrarySha256[] = "@digest@";

}  // namespace zandrix
]] source @ONLY)
file(WRITE "${OUTPUT}" "${source}")
