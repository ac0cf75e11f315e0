/*
 * Works out the path of the settings file and creates its folder. ObserveSettingsPlace collects
 * facts from the file system and the environment, and ChooseSettingsLocation turns them into a
 * path. When the result has makeFolderOnSave set, MakeSettingsFolder has to succeed before a file
 * can be created in a folder that is still missing. The facts are a snapshot, so a later change on
 * disk does not move a location already chosen.
 */
#include "SettingsLocation.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "IniFileName.h"

namespace zandrix {

namespace {

bool IsAbsolute(const std::string& path) {
  return !path.empty() && path.front() == '/';
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // A bare name lies in the current folder. For "/a.ini" the root itself is returned, since
  // cutting at the slash would leave an empty path.
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The home folder from the environment, or from the password database when HOME is not set.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    return home;
  // The entry's strings live in this buffer, so pw_dir is copied into the returned string before
  // the buffer goes.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr && found->pw_dir != nullptr)
    return found->pw_dir;
  return {};
}

}  // namespace

SettingsLocation ChooseSettingsLocation(const SettingsPlace& place) {
  const std::string beside = IniFileNameFor(place.executablePath);
  if (place.fileBesideExists || place.folderBesideWritable)
    return {beside, false};

  std::string configHome;
  if (place.xdgConfigHome && IsAbsolute(*place.xdgConfigHome))
    configHome = *place.xdgConfigHome;
  else if (IsAbsolute(place.home))
    configHome = WithoutTrailingSlashes(place.home) + "/.config";
  else
    // Nowhere better to go: the save fails and says so, as it always did here.
    return {beside, false};
  return {WithoutTrailingSlashes(configHome) + "/Zandrix/Zandrix.ini", true};
}

SettingsPlace ObserveSettingsPlace(const std::string& executablePath) {
  SettingsPlace place;
  place.executablePath = executablePath;
  const std::string beside = IniFileNameFor(executablePath);
  place.fileBesideExists = ::access(beside.c_str(), F_OK) == 0;
  place.folderBesideWritable = ::access(FolderOf(beside).c_str(), W_OK) == 0;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr)
    place.xdgConfigHome = xdg;
  place.home = HomeFolder();
  return place;
}

bool MakeSettingsFolder(const std::string& file) {
  const std::string folder = FolderOf(file);
  if (IsFolder(folder))
    return true;
  // Each missing folder from the top down; one made meanwhile by someone else is as good.
  std::size_t next = folder.find('/', 1);
  // The search began at 1 to pass over a leading slash, which would give an empty first part.
  // "/a/b" is handled as "/a" and then, with no slash left, as the whole path.
  while (true) {
    const std::string part = folder.substr(0, next);
    // errno is compared before IsFolder runs again, because the stat inside it may overwrite the
    // value mkdir left.
    if (!IsFolder(part) && ::mkdir(part.c_str(), S_IRWXU) != 0 &&
        !(errno == EEXIST && IsFolder(part)))
      return false;
    if (next == std::string::npos)
      return true;
    next = folder.find('/', next + 1);
  }
}

}  // namespace zandrix
