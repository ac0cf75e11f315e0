#include "ExactLoader.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "ExactEntry.h"
#include "ExactLibraryDigest.h"
#include "Sha256.h"

namespace zandrix {
namespace {

std::atomic<const ExactEntry*> g_entry{nullptr};
std::atomic<std::size_t> g_requests{0};
std::mutex g_loading;

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

// Who may have put a file or folder there: a library is run with the program's rights, so it
// must come from a place that only its owner, being us or root, can change, as the dynamic
// loader asks of libraries for programs that change their user. A folder that others may write
// is safe only with its sticky bit, where no one else can replace what we own in it.
bool OwnedBySafeUser(const struct stat& status) {
  return status.st_uid == 0 || status.st_uid == ::geteuid();
}

bool WritableByOthers(const struct stat& status) {
  return (status.st_mode & S_IWOTH) != 0 || ((status.st_mode & S_IWGRP) != 0 && status.st_gid != 0);
}

// An access ACL, the extended attribute below, grants rights beyond the mode bits: to named
// users and groups, and to the owning group, whose bits the mode then shows only as the mask.
// Its kernel form: a 4-byte version 2, then 8-byte entries (tag, rights, id), little-endian.
constexpr const char* kAccessAcl = "system.posix_acl_access";
constexpr std::uint32_t kAclVersion = 2;
enum AclTag : std::uint16_t {
  kAclUser = 0x02,
  kAclOwningGroup = 0x04,
  kAclGroup = 0x08,
  kAclMask = 0x10,
  kAclOthers = 0x20
};
constexpr std::uint16_t kAclWrite = 0x02;

std::uint32_t LittleEndian(const unsigned char* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

// Whether the ACL lets anyone but the owner or root write, as the mask allows it. A list of
// another form is taken to let them: nothing it grants is known.
bool AclLetsOthersWrite(const std::vector<unsigned char>& acl, const struct stat& status) {
  constexpr std::size_t header = 4, entry = 8;
  if (acl.size() < header || (acl.size() - header) % entry != 0 ||
      LittleEndian(acl.data(), 4) != kAclVersion) {
    return true;
  }
  std::uint16_t mask = kAclWrite;  // without a mask, the rights are as written
  for (std::size_t at = header; at < acl.size(); at += entry)
    if (LittleEndian(&acl[at], 2) == kAclMask)
      mask = static_cast<std::uint16_t>(LittleEndian(&acl[at + 2], 2));
  for (std::size_t at = header; at < acl.size(); at += entry) {
    const std::uint32_t tag = LittleEndian(&acl[at], 2);
    const std::uint32_t rights = LittleEndian(&acl[at + 2], 2);
    const std::uint32_t id = LittleEndian(&acl[at + 4], 4);
    const bool writes = (rights & kAclWrite) != 0;
    const bool masked = (rights & mask & kAclWrite) != 0;
    if ((tag == kAclUser && masked && id != 0 && id != status.st_uid) ||
        (tag == kAclGroup && masked && id != 0) ||
        (tag == kAclOwningGroup && masked && status.st_gid != 0) || (tag == kAclOthers && writes))
      return true;
  }
  return false;
}

// The access ACL through `get` (getxattr on a path or a descriptor): empty when there is none,
// or the file system has none; false, with the reason, when it cannot be read.
template <typename Get>
bool ReadAccessAcl(const Get& get, std::vector<unsigned char>& acl, std::string& why) {
  for (;;) {
    const ssize_t size = get(nullptr, 0);
    if (size >= 0) {
      acl.resize(static_cast<std::size_t>(size));
      const ssize_t read = get(acl.data(), acl.size());
      if (read >= 0) {
        acl.resize(static_cast<std::size_t>(read));
        return true;
      }
    }
    if (errno == ENODATA || errno == ENOTSUP) {
      acl.clear();
      return true;
    }
    if (errno != ERANGE) {  // ERANGE: the list grew between the two calls
      why = std::string("has an access list that cannot be read: ") + std::strerror(errno);
      return false;
    }
  }
}

// Empty when neither the mode bits nor an access ACL let anyone but the owner or root write the
// file or folder `status` describes; otherwise what is wrong.
template <typename Get>
std::string OthersMayWrite(const struct stat& status, const Get& getAcl) {
  if (WritableByOthers(status))
    return "may be written by other users";
  std::vector<unsigned char> acl;
  std::string why;
  if (!ReadAccessAcl(getAcl, acl, why))
    return why;
  return !acl.empty() && AclLetsOthersWrite(acl, status) ? "may be written by other users" : "";
}

// Empty when every folder from the root down to `file`'s own may be changed only by its owner
// (root or us); otherwise what is wrong.
std::string UntrustedFolder(const std::filesystem::path& file) {
  std::filesystem::path folder;
  for (const std::filesystem::path& part : file.parent_path()) {
    folder /= part;
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0)
      return folder.string() + ": " + std::strerror(errno);
    if (!OwnedBySafeUser(status))
      return "the folder " + folder.string() + " belongs to another user";
    if ((status.st_mode & S_ISVTX) != 0)
      continue;
    const std::string writers = OthersMayWrite(status, [&folder](void* value, std::size_t size) {
      return ::lgetxattr(folder.c_str(), kAccessAcl, value, size);
    });
    if (!writers.empty())
      return "the folder " + folder.string() + " " + writers;
  }
  return {};
}

// Empty when the file holds a whole shared object: every part its headers name lies inside the
// file, so that mapping it cannot fault on a page beyond its end.
std::string DamageOf(int fd, off_t size) {
  Elf64_Ehdr header{};
  if (size < static_cast<off_t>(sizeof header) ||
      ::pread(fd, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
    return "it is not a shared library";
  }
  if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_type != ET_DYN ||
      header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0) {
    return "it is not a shared library of this kind of computer";
  }
  const auto within = [size](std::uint64_t offset, std::uint64_t length) {
    return offset <= static_cast<std::uint64_t>(size) &&
           length <= static_cast<std::uint64_t>(size) - offset;
  };
  const std::string damaged = "it is damaged (cut short at " + std::to_string(size) + " bytes?)";
  if (!within(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr)) ||
      (header.e_shoff != 0 &&
       !within(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize))) {
    return damaged;
  }
  for (unsigned i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    const off_t at = static_cast<off_t>(header.e_phoff + i * sizeof segment);
    if (::pread(fd, &segment, sizeof segment, at) != static_cast<ssize_t>(sizeof segment))
      return damaged;
    if (!within(segment.p_offset, segment.p_filesz))
      return damaged;
  }
  return {};
}

// Empty when the file holds the very library this build made. It is read through the
// descriptor that the loader is then given, so what was checked is what is loaded; and only its
// owner, root or us, could change it in between.
std::string ForeignContents(int fd) {
  Sha256 digest;
  std::vector<unsigned char> buffer(1 << 16);
  for (off_t at = 0;;) {
    const ssize_t read = ::pread(fd, buffer.data(), buffer.size(), at);
    if (read < 0 && errno == EINTR)
      continue;
    if (read < 0)
      return std::string("it cannot be read: ") + std::strerror(errno);
    if (read == 0)
      break;
    digest.Add(buffer.data(), static_cast<std::size_t>(read));
    at += read;
  }
  if (digest.HexDigest() != kExactLibrarySha256)
    return "it is from another build of the program, or damaged";
  return {};
}

// Opens `file` for the dynamic loader when it may be run: in a trusted place, owned by root or
// us and written by no one else, a regular file (never waiting, as on a pipe) whose headers
// are whole and whose contents are those of this build's library. -1, with the reason naming the
// file, otherwise.
int OpenVerified(const std::filesystem::path& file, std::string& why) {
  const std::string name = file.string();
  char* resolved = ::realpath(file.c_str(), nullptr);
  if (resolved == nullptr) {
    why = name + ": " + std::strerror(errno);
    return -1;
  }
  const std::filesystem::path real = resolved;
  std::free(resolved);
  if (const std::string folder = UntrustedFolder(real); !folder.empty()) {
    why = name + " is not loaded: " + folder;
    return -1;
  }
  const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = name + ": " + std::strerror(errno);
    return -1;
  }
  struct stat status {};
  std::string problem;
  if (::fstat(fd, &status) != 0)
    problem = std::strerror(errno);
  else if (!S_ISREG(status.st_mode))
    problem = "it is not a regular file";
  else if (!OwnedBySafeUser(status))
    problem = "it belongs to another user";
  else if (const std::string writers = OthersMayWrite(
               status, [fd](void* value,
                            std::size_t size) { return ::fgetxattr(fd, kAccessAcl, value, size); });
           !writers.empty())
    problem = "it " + writers;
  else if (problem = DamageOf(fd, status.st_size); problem.empty())
    problem = ForeignContents(fd);
  if (!problem.empty()) {
    ::close(fd);
    why = name + " is not loaded: " + problem;
    return -1;
  }
  return fd;
}

// Opens one candidate; the library stays loaded for the life of the process. Functions bind
// at their first call, as they would for a library the program linked: binding all of them
// now would take a third longer. The loader is given the file already checked, through its
// descriptor, so that what it maps is what was checked.
const ExactEntry* Open(const std::filesystem::path& file, std::string& why) {
  const int fd = OpenVerified(file, why);
  if (fd < 0)
    return nullptr;
  const std::string viaDescriptor = "/proc/self/fd/" + std::to_string(fd);
  const bool haveProc = ::access(viaDescriptor.c_str(), R_OK) == 0;
  void* handle = dlopen(haveProc ? viaDescriptor.c_str() : file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  ::close(fd);
  if (handle == nullptr) {
    const char* reason = dlerror();
    std::string text = reason != nullptr ? reason : "cannot load it";
    // The loader names the descriptor's path; the user knows the file by its own.
    if (const std::size_t at = text.find(viaDescriptor); at != std::string::npos)
      text.replace(at, viaDescriptor.size(), file.string());
    why = text.find(file.string()) != std::string::npos ? text : file.string() + ": " + text;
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
  g_requests.fetch_add(1, std::memory_order_relaxed);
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

std::size_t ExactLoadRequests() {
  return g_requests.load(std::memory_order_relaxed);
}

bool LoadExactRoots(std::string* why) {
  g_requests.fetch_add(1, std::memory_order_relaxed);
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
  g_requests.fetch_add(1, std::memory_order_relaxed);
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
                           int precision, WithForms forms, const ExactDenominators& denominators,
                           WithWorking working) {
  return LoadedEntry().solve(degree, coefficients, precision, forms, denominators, working);
}

std::optional<ExactSolution> SolveExactlyUnlessCancelled(
    int degree, const std::array<ExactDecimal, 4>& coefficients, int precision,
    const ExactCancel& cancel, WithForms forms, const ExactDenominators& denominators,
    WithWorking working) {
  return LoadedEntry().solveUnlessCancelled(degree, coefficients, precision, cancel, forms,
                                            denominators, working);
}

void ReleaseExactThreadCaches() {
  // Nothing to release when the library was never loaded.
  if (const ExactEntry* entry = g_entry.load(std::memory_order_acquire))
    entry->releaseThreadCaches();
}

}  // namespace zandrix
