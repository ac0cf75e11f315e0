#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Runs a piece of a test in a forked child, where a hang, a runaway allocation or a change of
// user cannot harm the test program itself.
namespace zandrix::testing {

struct ChildLimits {
  unsigned seconds = 10;        // an alarm ends a child that hangs
  std::size_t memoryBytes = 0;  // a limit on the child's address space; 0 for none
  bool asUnprivileged = false;  // run as "nobody" (uid and gid 65534) when started as root
};

// The uid and gid the children of asUnprivileged run as when the test runs as root; otherwise
// the test's own.
unsigned UnprivilegedUid();
unsigned UnprivilegedGid();

// "ok" when `body` returned true, otherwise what went wrong: "returned false", "threw ...",
// "timed out", "killed by signal N".
std::string RunInChild(const std::function<bool()>& body, const ChildLimits& limits = {});

}  // namespace zandrix::testing
