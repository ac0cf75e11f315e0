#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zandrix {

// SHA-256 (FIPS 180-4), fed in pieces of any length: the digest by which the programs know the
// exact solver's library that their build made. Where the processor has the SHA instructions
// (x86-64 since about 2017) they hash the blocks, reading included some three times as fast as
// plain code (build/dev/bench/library_check_bench).
class Sha256 {
 public:
  enum class Instructions { Fastest, Portable };
  explicit Sha256(Instructions instructions = Instructions::Fastest);

  void Add(const unsigned char* bytes, std::size_t length);

  // The digest in lowercase hexadecimal, as sha256sum and CMake write it; ends the hashing.
  std::string HexDigest();

 private:
  void Compress(const unsigned char* blocks, std::size_t count);

  bool shaInstructions_;
  std::array<std::uint32_t, 8> state_;
  std::array<unsigned char, 64> pending_{};
  std::size_t pendingLength_ = 0;
  std::uint64_t totalLength_ = 0;
};

}  // namespace zandrix
