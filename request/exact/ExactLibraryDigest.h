#pragma once

namespace zandrix {

// The SHA-256 digest, in lowercase hexadecimal, of libzandrix-exact.so as this build made it
// (and installs it, byte for byte): recorded from the built library into a generated source,
// so that the programs load no other copy.
extern const char kExactLibrarySha256[];

}  // namespace zandrix
