#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zandrix {

// The exact solver and the big-number libraries under it live in a library of their own,
// libzandrix-exact.so, loaded at its first use: a program that never solves exactly does not
// pay for loading them at every start (several milliseconds). SolveExactly,
// SolveExactlyUnlessCancelled and ReleaseExactThreadCaches (ExactRoots.h) load it when needed
// and throw ExactRootsUnavailable when it cannot be loaded.
class ExactRootsUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Loads the library now, if it is not loaded yet. False, with the reason in `why`, when it
// cannot be; a later call tries again.
bool LoadExactRoots(std::string* why = nullptr);

// Starts loading the library on a thread of its own, for a program that is likely to solve
// exactly soon; returns at once. A failure shows at the first exact solve.
void PreloadExactRoots();

// How often loading has been asked for so far, by a solve, LoadExactRoots or a preload, loaded
// or not: what shows that something loads nothing.
std::size_t ExactLoadRequests();

// Where the library is looked for, in order, for a program in `programFolder`: where an
// installation puts it relative to the program, then (in a build that allows it) where the
// build tree has it.
std::vector<std::filesystem::path> ExactLibraryCandidates(
    const std::filesystem::path& programFolder);

// LoadExactRoots over the given candidates rather than the program's own: the first that
// exists is opened, and is the only one tried.
bool LoadExactRootsFrom(const std::vector<std::filesystem::path>& candidates,
                        std::string* why = nullptr);

}  // namespace zandrix
