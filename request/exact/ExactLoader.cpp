#include "ExactLoader.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

#include "ExactEntry.h"

namespace zandrix {
namespace {

std::atomic<const ExactEntry*> g_entry{nullptr};
std::mutex g_loading;

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

// Opens one candidate; the library stays loaded for the life of the process. Functions bind
// at their first call, as they would for a library the program linked: binding all of them
// now would take a third longer.
const ExactEntry* Open(const std::filesystem::path& file, std::string& why) {
  void* handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    why = reason != nullptr ? reason : "cannot load " + file.string();
    return nullptr;
  }
  const auto entry = reinterpret_cast<ExactEntryFunction>(dlsym(handle, kExactEntrySymbol));
  const ExactEntry* table = entry != nullptr ? entry() : nullptr;
  if (table == nullptr || table->revision != kExactEntryRevision) {
    why = file.string() + " is from another build of the program";
    dlclose(handle);
    return nullptr;
  }
  return table;
}

const ExactEntry* LoadFrom(const std::vector<std::filesystem::path>& candidates, std::string& why) {
  if (const ExactEntry* entry = g_entry.load(std::memory_order_acquire))
    return entry;
  const std::lock_guard<std::mutex> lock(g_loading);
  if (const ExactEntry* entry = g_entry.load(std::memory_order_relaxed))
    return entry;
  std::string looked;
  for (const std::filesystem::path& file : candidates) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
      looked += (looked.empty() ? "" : ", ") + file.string();
      continue;
    }
    if (const ExactEntry* entry = Open(file, why)) {
      g_entry.store(entry, std::memory_order_release);
      return entry;
    }
    return nullptr;  // the first library found is the one meant; another would hide the fault
  }
  why = "libzandrix-exact.so was not found (looked for " + looked + ")";
  return nullptr;
}

const ExactEntry* Load(std::string& why) {
  if (const ExactEntry* entry = g_entry.load(std::memory_order_acquire))
    return entry;
  return LoadFrom(ExactLibraryCandidates(ProgramFolder()), why);
}

const ExactEntry& LoadedEntry() {
  std::string why;
  const ExactEntry* entry = Load(why);
  if (entry == nullptr)
    throw ExactRootsUnavailable("Exact roots are unavailable: " + why);
  return *entry;
}

// Joins the preloading thread when the program ends, so that it never runs on into the
// program's exit.
struct Preloader {
  std::once_flag started;
  std::thread thread;
  ~Preloader() {
    if (thread.joinable())
      thread.join();
  }
};
Preloader g_preloader;

}  // namespace

std::vector<std::filesystem::path> ExactLibraryCandidates(
    const std::filesystem::path& programFolder) {
  std::vector<std::filesystem::path> candidates;
  if (!programFolder.empty())
    candidates.push_back((programFolder / ZANDRIX_EXACT_LIBRARY_FROM_PROGRAM).lexically_normal());
#ifdef ZANDRIX_EXACT_LIBRARY_IN_BUILD_TREE
  candidates.emplace_back(ZANDRIX_EXACT_LIBRARY_IN_BUILD_TREE);
#endif
  return candidates;
}

bool LoadExactRoots(std::string* why) {
  return g_entry.load(std::memory_order_acquire) != nullptr ||
         LoadExactRootsFrom(ExactLibraryCandidates(ProgramFolder()), why);
}

bool LoadExactRootsFrom(const std::vector<std::filesystem::path>& candidates, std::string* why) {
  std::string reason;
  const bool loaded = LoadFrom(candidates, reason) != nullptr;
  if (why != nullptr)
    *why = reason;
  return loaded;
}

void PreloadExactRoots() {
  std::call_once(g_preloader.started, [] {
    try {
      g_preloader.thread = std::thread([] {
        std::string ignored;  // the first exact solve reports it
        Load(ignored);
      });
    } catch (const std::system_error&) {
      // No thread to spare: the first exact solve loads the library itself.
    }
  });
}

ExactSolution SolveExactly(int degree, const std::array<ExactDecimal, 4>& coefficients,
                           int precision) {
  return LoadedEntry().solve(degree, coefficients, precision);
}

std::optional<ExactSolution> SolveExactlyUnlessCancelled(
    int degree, const std::array<ExactDecimal, 4>& coefficients, int precision,
    const ExactCancel& cancel) {
  return LoadedEntry().solveUnlessCancelled(degree, coefficients, precision, cancel);
}

void ReleaseExactThreadCaches() {
  // Nothing to release when the library was never loaded.
  if (const ExactEntry* entry = g_entry.load(std::memory_order_acquire))
    entry->releaseThreadCaches();
}

}  // namespace zandrix
