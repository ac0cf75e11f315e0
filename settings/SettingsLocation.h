#pragma once

#include <optional>
#include <string>

// Where the settings file lives. Beside the executable, as the program always kept it, whenever
// that works: when the file is already there or the folder may be written. Otherwise (an
// installation in a system folder such as /usr/bin) in the user's own configuration folder,
// $XDG_CONFIG_HOME/Zandrix/Zandrix.ini, or ~/.config/Zandrix/Zandrix.ini when that variable is
// unset or not an absolute path.
namespace zandrix {

// What the choice depends on, gathered by ObserveSettingsPlace or written down by a test.
struct SettingsPlace {
  std::string executablePath;
  bool fileBesideExists = false;
  bool folderBesideWritable = false;
  // Unset is not the same as empty for the caller, but both fall back to the home folder.
  std::optional<std::string> xdgConfigHome;
  std::string home;
};

struct SettingsLocation {
  std::string file;
  // The user's configuration folder may not exist yet: it is made on the first save. The folder
  // beside the executable is never made.
  bool makeFolderOnSave = false;
};

// The rule itself, with no look at the system.
SettingsLocation ChooseSettingsLocation(const SettingsPlace& place);

// The facts for a running executable: the file system and the environment as they are now.
SettingsPlace ObserveSettingsPlace(const std::string& executablePath);

// Makes the folder that holds `file`, and any missing folder above it, readable by the user
// alone. True when the folder exists afterwards.
bool MakeSettingsFolder(const std::string& file);

}  // namespace zandrix
