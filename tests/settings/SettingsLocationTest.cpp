/*
 * Tests where the settings file goes, how its folder is made and how the facts behind the choice
 * are gathered. ChooseSettingsLocation is given a hand-filled SettingsPlace with made-up paths, so
 * every branch can be reached whatever the machine looks like. MakeSettingsFolder and
 * ObserveSettingsPlace run against temporary directories, and the latter also against environment
 * variables that SavedVariable puts back afterwards.
 */
#include "SettingsLocation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using zandrix::ChooseSettingsLocation;
using zandrix::SettingsPlace;

// The order of preference is an existing file beside the executable, even in a read-only folder,
// then a writable folder there, then an absolute XDG path, then .config under an absolute home.
// With none of these the choice falls back to the place beside the executable.
TEST(SettingsLocation, BesideTheExecutableWhenThatWorksElseTheUsersConfigurationFolder) {
  struct Case {
    const char* name;
    bool fileBeside;
    bool folderWritable;
    // Unset and empty are separate inputs, though both lead on to the home folder.
    std::optional<std::string> xdg;
    std::string home;
    std::string file;
    // True just for the rows that end in a configuration folder, which may not exist yet.
    bool makeFolder;
  };
  const std::string beside = "/usr/bin/Zandrix.ini";
  const std::string homeConfig = "/home/ann/.config/Zandrix/Zandrix.ini";
  const Case cases[] = {
      {"file beside, folder read-only", true, false, "/x", "/home/ann", beside, false},
      {"file beside, folder writable", true, true, "/x", "/home/ann", beside, false},
      {"no file, folder writable", false, true, "/x", "/home/ann", beside, false},
      {"no file, folder writable, no home", false, true, std::nullopt, "", beside, false},
      {"read-only, XDG set", false, false, "/srv/cfg", "/home/ann", "/srv/cfg/Zandrix/Zandrix.ini",
       true},
      {"read-only, XDG with a trailing slash", false, false, "/srv/cfg/", "/home/ann",
       "/srv/cfg/Zandrix/Zandrix.ini", true},
      {"read-only, XDG unset", false, false, std::nullopt, "/home/ann", homeConfig, true},
      {"read-only, XDG empty", false, false, "", "/home/ann", homeConfig, true},
      {"read-only, XDG relative", false, false, "cfg", "/home/ann", homeConfig, true},
      {"read-only, XDG relative with a dot", false, false, "./cfg", "/home/ann/", homeConfig, true},
      {"read-only, XDG unset, home relative", false, false, std::nullopt, "ann", beside, false},
      {"read-only, XDG unset, no home", false, false, std::nullopt, "", beside, false},
      {"read-only, XDG set, no home", false, false, "/srv/cfg", "", "/srv/cfg/Zandrix/Zandrix.ini",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new place for each row keeps values from leaking into the next.
    SettingsPlace place;
    place.executablePath = "/usr/bin/Zandrix";
    place.fileBesideExists = c.fileBeside;
    place.folderBesideWritable = c.folderWritable;
    place.xdgConfigHome = c.xdg;
    place.home = c.home;
    const zandrix::SettingsLocation location = ChooseSettingsLocation(place);
    EXPECT_EQ(location.file, c.file);
    EXPECT_EQ(location.makeFolderOnSave, c.makeFolder);
  }
}

// The last extension is replaced, not added to: solver.bin gives solver.ini.
TEST(SettingsLocation, TheFileBesideKeepsTheExecutablesOwnName) {
  SettingsPlace place;
  place.executablePath = "/opt/tools/solver.bin";
  place.folderBesideWritable = true;
  EXPECT_EQ(ChooseSettingsLocation(place).file, "/opt/tools/solver.ini");
}

mode_t ModeOf(const QString& path) {
  // Zeroed so that a failed stat yields mode 0 instead of garbage; EXPECT is used because ASSERT
  // cannot return from a function with a result.
  struct stat info {};
  EXPECT_EQ(::stat(path.toLocal8Bit().constData(), &info), 0) << path.toStdString();
  // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
  return info.st_mode & 07777;
}

TEST(SettingsFolder, MadeWithEveryMissingParentForTheUserAlone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString config = dir.filePath("config");
  // The argument is the path of the file, whose last part must not be created; only the two
  // folders above it are.
  EXPECT_TRUE(zandrix::MakeSettingsFolder((config + "/Zandrix/Zandrix.ini").toStdString()));
  // Both levels are checked, because a parent made with ordinary permissions would show 0755 under
  // a umask of 022.
  EXPECT_EQ(ModeOf(config), 0700u);
  EXPECT_EQ(ModeOf(config + "/Zandrix"), 0700u);
  EXPECT_FALSE(QFile::exists(config + "/Zandrix/Zandrix.ini"));
}

TEST(SettingsFolder, AnExistingFolderIsLeftAsItIs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.filePath("shared");
  // mkdir takes the umask away from this mode; 022 leaves 0755 whole.
  ASSERT_EQ(::mkdir(folder.toLocal8Bit().constData(), 0755), 0);
  EXPECT_TRUE(zandrix::MakeSettingsFolder((folder + "/Zandrix.ini").toStdString()));
  EXPECT_EQ(ModeOf(folder), 0755u);
}

TEST(SettingsFolder, FailsThroughARegularFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString regular = dir.filePath("regular");
  {
    // Opening creates the empty file, and the block closes it before its path is used as if it
    // were a folder.
    QFile file(regular);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  EXPECT_FALSE(zandrix::MakeSettingsFolder((regular + "/Zandrix/Zandrix.ini").toStdString()));
}

// Restores one environment variable when the test ends.
class SavedVariable {
 public:
  // Only the pointer to the name is kept, so the name must outlive this object; string literals
  // do.
  explicit SavedVariable(const char* name) : name_(name) {
    // The value is copied at once, since a later setenv may invalidate what getenv returned.
    if (const char* value = std::getenv(name))
      value_ = value;
  }
  // Also runs when an ASSERT ends the test early. A variable that was unset before is removed
  // again, not left empty.
  ~SavedVariable() {
    if (value_)
      ::setenv(name_, value_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> value_;
};

TEST(SettingsPlaceObserved, ReportsTheFileBesideTheFolderAndTheEnvironment) {
  // Both must be saved before the first setenv below.
  const SavedVariable xdg("XDG_CONFIG_HOME");
  const SavedVariable home("HOME");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Just a path: no executable is created, and the observation has to work without one.
  const std::string executable = dir.filePath("Zandrix").toStdString();

  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  ::setenv("HOME", "/home/ann", 1);
  SettingsPlace place = zandrix::ObserveSettingsPlace(executable);
  EXPECT_EQ(place.executablePath, executable);
  EXPECT_FALSE(place.fileBesideExists);
  EXPECT_TRUE(place.folderBesideWritable);
  // A relative value is reported as found; refusing it is left to ChooseSettingsLocation.
  EXPECT_EQ(place.xdgConfigHome, std::optional<std::string>("relative"));
  EXPECT_EQ(place.home, "/home/ann");

  {
    QFile file(dir.filePath("Zandrix.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ::unsetenv("XDG_CONFIG_HOME");
  place = zandrix::ObserveSettingsPlace(executable);
  EXPECT_TRUE(place.fileBesideExists);
  EXPECT_EQ(place.xdgConfigHome, std::nullopt);

  // A folder that does not exist counts as not writable.
  EXPECT_FALSE(zandrix::ObserveSettingsPlace(dir.filePath("missing/Zandrix").toStdString())
                   .folderBesideWritable);

  // Without HOME the user's entry in the password database names the home folder.
  ::unsetenv("HOME");
  place = zandrix::ObserveSettingsPlace(executable);
  // Must stop the test here, as front() on an empty string is undefined.
  ASSERT_FALSE(place.home.empty());
  EXPECT_EQ(place.home.front(), '/');
}

}  // namespace
