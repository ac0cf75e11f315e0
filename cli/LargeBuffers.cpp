#include "LargeBuffers.h"

#include <malloc.h>

namespace zandrix::cli {

// Blocks from 1 MiB: far above a chunk's 64 KiB of short lines, whose buffers are reused, and
// far below what a long line costs to map.
constexpr int kMappedFrom = 1 << 20;

void GiveLargeBuffersBack() {
  // A fixed value also stops the threshold from moving.
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
}

}  // namespace zandrix::cli
