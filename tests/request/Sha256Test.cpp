// The digest that identifies the exact solver's library, against the published test vectors,
// fed whole and in pieces that cross the 64-byte blocks at every place that matters, by plain
// code and by the processor's SHA instructions where it has them.
#include "Sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zandrix {
namespace {

std::string DigestInPieces(const std::string& text, std::size_t piece,
                           Sha256::Instructions instructions) {
  Sha256 digest(instructions);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t at = 0; at < text.size(); at += piece)
    digest.Add(bytes + at, std::min(piece, text.size() - at));
  return digest.HexDigest();
}

TEST(Sha256, PublishedVectorsWholeAndInPieces) {
  struct Case {
    std::string text;
    const char* digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",  // 56 bytes: padding spills
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    for (const auto instructions : {Sha256::Instructions::Portable, Sha256::Instructions::Fastest})
      for (const std::size_t piece : {std::size_t{1000000}, std::size_t{1}, std::size_t{63},
                                      std::size_t{64}, std::size_t{65}, std::size_t{4096}})
        EXPECT_EQ(DigestInPieces(c.text, piece, instructions), c.digest)
            << "in pieces of " << piece
            << (instructions == Sha256::Instructions::Portable ? ", plain code" : "");
  }
}

}  // namespace
}  // namespace zandrix
