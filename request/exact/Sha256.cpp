/*
 * Computes SHA-256 over input that arrives in pieces and gives it as hexadecimal text. Add gathers
 * the bytes into 64-byte blocks and holds back a partial one; Compress folds whole blocks into the
 * eight-word state, by the processor's SHA instructions or by portable code as the constructor
 * settled. Both routes leave the state in the same word order. HexDigest pads through Add and so
 * alters the state: it comes last, once per object.
 */
#include "Sha256.h"

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstring>

namespace zandrix {
namespace {

constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie in 1 to 31: with 0 the left shift would be by 32, which is undefined for a 32-bit
// word.
constexpr std::uint32_t RotateRight(std::uint32_t x, int n) {
  return (x >> n) | (x << (32 - n));
}

std::uint32_t BigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

void CompressPortably(std::array<std::uint32_t, 8>& state, const unsigned char* block) {
  std::array<std::uint32_t, 64> w;
  for (int i = 0; i < 16; ++i) w[i] = BigEndian(block + 4 * i);
  // Each further word depends on those 16, 15, 7 and 2 places back, so the schedule has to be
  // filled in rising order.
  for (int i = 16; i < 64; ++i) {
    const std::uint32_t s0 =
        RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const std::uint32_t s1 =
        RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
  for (int i = 0; i < 64; ++i) {
    const std::uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
    const std::uint32_t choice = (e & f) ^ (~e & g);
    const std::uint32_t t1 = h + s1 + choice + kRoundConstants[i] + w[i];
    const std::uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
    const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const std::uint32_t t2 = s0 + majority;
    // The variables move down one place, from h upwards, so that each is read before it is
    // overwritten.
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
  state[5] += f;
  state[6] += g;
  state[7] += h;
}

#if defined(__x86_64__)
// The SSE bits are tested before the second query because that one overwrites c. A processor
// without leaf 7 makes the query return 0 and counts as lacking the instructions.
bool HaveShaInstructions() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid(1, &a, &b, &c, &d) == 0 || (c & bit_SSSE3) == 0 || (c & bit_SSE4_1) == 0)
    return false;
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (b & bit_SHA) != 0;
}

// The blocks through the SHA instructions. They keep the state as the lanes ABEF and CDGH, and
// each sha256rnds2 does two rounds, on the low two of four words of schedule plus constants; the
// schedule's next four words come from the four before by sha256msg1, an add and sha256msg2.
__attribute__((target("sha,sse4.1,ssse3"))) void CompressWithShaInstructions(
    std::array<std::uint32_t, 8>& state, const unsigned char* blocks, std::size_t count) {
  // Reverses the bytes within each 32-bit lane, since the message words are big-endian and the
  // lanes little-endian.
  const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  // The vector names list lanes from highest to lowest: loading a, b, c, d puts a lowest, and 0xB1
  // swaps neighbours to give c, d, a, b.
  const __m128i cdab =
      _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0])), 0xB1);
  const __m128i efgh =
      _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4])), 0x1B);
  __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
  for (; count > 0; --count, blocks += 64) {
    const __m128i abefBefore = abef, cdghBefore = cdgh;
    __m128i schedule[4];
    for (int group = 0; group < 16; ++group) {
      // The four vectors form a ring: from group 4 on, this slot still holds the words 16 places
      // back, which the new ones replace.
      __m128i& words = schedule[group % 4];
      if (group < 4) {
        words = _mm_shuffle_epi8(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * group)), byteOrder);
      } else {
        const __m128i last = schedule[(group - 1) % 4];
        // The words seven places back straddle two vectors: for words 16 to 19 these are 9 to 12,
        // the upper three of one group and the lowest of the next.
        const __m128i sevenBack = _mm_alignr_epi8(last, schedule[(group - 2) % 4], 4);
        words = _mm_sha256msg1_epu32(words, schedule[(group - 3) % 4]);
        words = _mm_sha256msg2_epu32(_mm_add_epi32(words, sevenBack), last);
      }
      __m128i message = _mm_add_epi32(
          words, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kRoundConstants[4 * group])));
      // Two rounds turn the old ABEF into the new CDGH, so the result here is really the new ABEF.
      // The second call swaps the roles back, and the names are right again after each group.
      cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
      // Brings the upper two words down to the low lanes, where the next two rounds read them.
      message = _mm_shuffle_epi32(message, 0x0E);
      abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
    }
    abef = _mm_add_epi32(abef, abefBefore);
    cdgh = _mm_add_epi32(cdgh, cdghBefore);
  }
  // Undoes the lane order of the start, so that memory again holds a to h in sequence.
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), _mm_blend_epi16(feba, dchg, 0xF0));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), _mm_alignr_epi8(dchg, feba, 8));
}
#else
bool HaveShaInstructions() {
  return false;
}

// Lets Compress build on other processors; the false above keeps it from being called.
void CompressWithShaInstructions(std::array<std::uint32_t, 8>&, const unsigned char*, std::size_t) {
}
#endif

}  // namespace

Sha256::Sha256(Instructions instructions)
    : shaInstructions_(instructions == Instructions::Fastest && HaveShaInstructions()),
      state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Compress(const unsigned char* blocks, std::size_t count) {
  if (shaInstructions_) {
    CompressWithShaInstructions(state_, blocks, count);
    return;
  }
  for (; count > 0; --count, blocks += 64) CompressPortably(state_, blocks);
}

// Between calls pendingLength_ stays below 64. With 40 bytes pending, 100 more first complete a
// block with 24; of the other 76, 64 are hashed in place and 12 kept.
void Sha256::Add(const unsigned char* bytes, std::size_t length) {
  totalLength_ += length;
  if (pendingLength_ > 0) {
    const std::size_t taken = std::min(length, pending_.size() - pendingLength_);
    std::memcpy(pending_.data() + pendingLength_, bytes, taken);
    pendingLength_ += taken;
    bytes += taken;
    length -= taken;
    if (pendingLength_ < pending_.size())
      return;
    Compress(pending_.data(), 1);
    pendingLength_ = 0;
  }
  const std::size_t whole = length / pending_.size();
  Compress(bytes, whole);
  bytes += whole * pending_.size();
  length -= whole * pending_.size();
  std::memcpy(pending_.data(), bytes, length);
  pendingLength_ = length;
}

std::string Sha256::HexDigest() {
  // Taken before the padding goes through Add, which raises totalLength_ too.
  const std::uint64_t bits = totalLength_ * 8;
  // A one bit, zeros up to 8 bytes short of a block's end, then the length in bits.
  unsigned char padding[72] = {0x80};
  // Counts the 0x80 byte as well. With 3 bytes pending it is 53, and 53 + 8 fill the block; with
  // 60 the length no longer fits, so it is 60 and a second block is filled. The largest case, 56
  // pending, uses all 72 bytes.
  const std::size_t zeros = (pendingLength_ < 56 ? 56 : 120) - pendingLength_;
  for (int i = 0; i < 8; ++i) padding[zeros + i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
  Add(padding, zeros + 8);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const std::uint32_t word : state_)
    for (int shift = 28; shift >= 0; shift -= 4) text += kHex[(word >> shift) & 0xf];
  return text;
}

}  // namespace zandrix
