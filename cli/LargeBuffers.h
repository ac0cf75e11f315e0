#pragma once

namespace zandrix::cli {

// Has the allocator give every large buffer (a long line, a chunk's output) back to the system
// when it is freed. By default glibc raises the size it maps separately each time such a
// buffer is freed, after which buffers of up to 32 MiB come from the heap of the thread that
// made them and stay with it: with lines of 16 MiB, a few of them a thread, far beyond the
// chunks in flight. For the companion only, which owns its process.
void GiveLargeBuffersBack();

}  // namespace zandrix::cli
