/*
 * Checks ReadValue and WriteValue against real files in a temporary folder. The tables store a
 * file's exact bytes with Write, call the function, and compare the returned text or the bytes
 * from Contents. Values go in and come out as UTF-8 whatever the file's encoding, so the expected
 * text of a Latin-1 or UTF-16 case differs in bytes from its content. Cases within a test share
 * the folder and often a file name, so they set the file up anew before the call.
 */
#include "IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace {

using zandrix::ini::ReadValue;
using zandrix::ini::WriteValue;

// A file as a Windows editor or the Windows profile functions write it: UTF-16 with a byte-order
// mark, little-endian unless asked otherwise.
std::string Utf16(const char* utf8, bool bigEndian = false) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // A character beyond U+FFFF takes two units: U+1D11E becomes D834 DD1E, stored as 34 D8 1E DD in
  // little-endian order.
  for (const char16_t unit : QString::fromUtf8(utf8).toStdU16String()) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// Line breaks alone, nearly as many as a settings file may hold, with room for a few lines after.
const std::string kLineBreaks(zandrix::ini::kMaxFileSize - 64, '\n');
// The same load for the other line break, since a lone CR also ends a line. The 64 bytes left free
// hold the section and key that the cases append, so the file stays within the bound both before
// and after a save.
const std::string kCarriageReturns(zandrix::ini::kMaxFileSize - 64, '\r');

class IniFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

  // Stores the bytes as given and returns the path. WriteOnly alone empties a file that already
  // exists, so a name can be used again, and the file is flushed and closed by the time the caller
  // has the path.
  std::string Write(const std::string& content, const char* name = "test.ini") const {
    QFile file(QString::fromStdString(PathOf(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is passed because UTF-16 text contains zero bytes, which would end a plain C
    // string early.
    file.write(content.data(), static_cast<qint64>(content.size()));
    return PathOf(name);
  }

  // Opened without text mode, so CR and LF come back unchanged and line ends can be compared
  // exactly. A file that cannot be opened gives the same marker that the write table uses for a
  // file that does not exist.
  static std::string Contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
      return "<missing>";
    return file.readAll().toStdString();
  }

  // The folder and its files are deleted with the fixture, and the test framework builds a new
  // fixture for every test, so no file passes from one test to another.
  QTemporaryDir dir_;
};

TEST_F(IniFileTest, ReadFindsValuesAsTheFileStatesThem) {
  struct Case {
    const char* name;
    // A std::string rather than a C string, as the content may hold zero bytes or be millions of
    // line breaks joined to a few lines.
    std::string content;
    const char* section;
    const char* key;
    const char* expected;
  };
  // The first matching section decides alone: where a second [Font] holds the key, the default is
  // still returned. Bytes that are not valid UTF-8 are read as Latin-1, so E9 comes back as C3 A9.
  // Literals are split after such an escape because a hex escape takes in every hex digit that
  // follows, and the "a" of "al" is one.
  const Case cases[] = {
      {"plain", "[Font]\nName=Arial\n", "Font", "Name", "Arial"},
      {"letter case of section and key", "[fONT]\nnAME=Arial\n", "Font", "Name", "Arial"},
      {"blanks around = and at the ends", "[Font]\n  Name \t=  Times New Roman \t\n", "Font",
       "Name", "Times New Roman"},
      {"blanks inside the brackets", "[ Font ]\nName=Arial\n", "Font", "Name", "Arial"},
      {"CRLF line ends", "[Font]\r\nName=Arial\r\nSize=10\r\n", "Font", "Name", "Arial"},
      {"byte-order mark", "\xEF\xBB\xBF[Font]\nName=Arial\n", "Font", "Name", "Arial"},
      {"no final line break", "[Font]\nName=Arial", "Font", "Name", "Arial"},
      {"empty value is a value", "[Font]\nName=\n", "Font", "Name", ""},
      {"= inside the value", "[Font]\nName=a=b\n", "Font", "Name", "a=b"},
      {"UTF-8 text", "[Font]\nName=Ærial Ünicode\n", "Font", "Name", "Ærial Ünicode"},
      {"key in another section", "[Options]\nName=X\n[Font]\nSize=10\n", "Font", "Name", "dflt"},
      {"key before every section", "Name=X\n[Font]\nSize=10\n", "Font", "Name", "dflt"},
      {"commented-out key", "[Font]\n;Name=X\n# Name=Y\n", "Font", "Name", "dflt"},
      {"first of two keys", "[Font]\nName=A\nName=B\n", "Font", "Name", "A"},
      {"first of two sections", "[Font]\nSize=9\n[Font]\nName=B\n", "Font", "Name", "dflt"},
      {"missing section", "[Position]\nLeft=1\n", "Font", "Name", "dflt"},
      {"unclosed bracket is no section", "[Font\nName=A\n", "Font", "Name", "dflt"},
      {"empty file", "", "Font", "Name", "dflt"},
      {"lone CR line ends", "[Font]\rSize=10\rName=Arial\r", "Font", "Name", "Arial"},
      {"mixed line ends", "[Font]\r\nSize=10\rName=Arial\n", "Font", "Name", "Arial"},
      {"Latin-1 value",
       "[Font]\nName=Ar\xE9"
       "al\n",
       "Font", "Name",
       "Ar\xC3\xA9"
       "al"},
      {"Latin-1 key name", "[Font]\nN\xE4me=x\n", "Font", "N\xC3\xA4me", "x"},
      {"UTF-16 little-endian", Utf16("[Font]\r\nSize=10\r\nName=\xC3\x86rial\r\n"), "font", "name",
       "\xC3\x86rial"},
      {"UTF-16 big-endian", Utf16("[Font]\nName=\xE2\x82\xAC\n", true), "Font", "Name",
       "\xE2\x82\xAC"},
      {"UTF-16 pair for one character", Utf16("[Font]\nName=\xF0\x9D\x84\x9E\n"), "Font", "Name",
       "\xF0\x9D\x84\x9E"},
      // The largest files, of one line break after another: each line is looked at once, and
      // none is kept, so a read takes no more than the file's own size in memory.
      {"after the largest file's worth of LF", kLineBreaks + "[Font]\nName=Arial\n", "Font", "Name",
       "Arial"},
      {"after the largest file's worth of CR", kCarriageReturns + "[Font]\rName=Arial\r", "Font",
       "Name", "Arial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadValue(Write(c.content), c.section, c.key, "dflt"), c.expected);
  }
}

TEST_F(IniFileTest, ReadOfMissingFileOrFolderGivesDefault) {
  // Three ways to have nothing to read: no such file, a folder in place of a file, and an empty
  // path. They all give the default rather than an error.
  EXPECT_EQ(ReadValue(PathOf("none.ini"), "Font", "Name", "dflt"), "dflt");
  EXPECT_EQ(ReadValue(dir_.path().toStdString(), "Font", "Name", "dflt"), "dflt");
  EXPECT_EQ(ReadValue("", "Font", "Name", "dflt"), "dflt");
}

TEST_F(IniFileTest, ReadCutsLongValuesTo1023Characters) {
  const std::string ascii(1500, 'a');
  EXPECT_EQ(ReadValue(Write("[S]\nK=" + ascii + "\n"), "S", "K", ""), ascii.substr(0, 1023));

  // Two bytes a character: the cut counts characters and keeps each one whole.
  std::string accented;
  // 1100 characters make 2200 bytes, and the cut must leave 1023 characters, which is 2046 bytes.
  // A cut at 1023 bytes would keep 511 characters and half of the next.
  for (int i = 0; i < 1100; ++i) accented += "\xC3\xA9";
  const std::string read = ReadValue(Write("[S]\nK=" + accented + "\n"), "S", "K", "");
  EXPECT_EQ(read, accented.substr(0, 2 * 1023));

  // Exactly at the limit nothing may be lost, which catches a cut that starts one character early.
  const std::string exact(1023, 'b');
  EXPECT_EQ(ReadValue(Write("[S]\nK=" + exact + "\n"), "S", "K", ""), exact);
}

TEST_F(IniFileTest, WriteChangesOnlyWhatItMust) {
  struct Case {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  };
  // The expected text covers the whole file, so any change outside the one key shows. A new key
  // goes after the section's last key and takes over that section's line break; a new section is
  // set off by one blank line, which is not doubled if the file already ends in one. Writing a
  // value equal to the one read leaves the line as it was, even its Latin-1 byte and trailing
  // blanks.
  const Case cases[] = {
      {"new file", "<missing>", "Position", "Left", "10", "[Position]\nLeft=10\n"},
      {"value replaced, spelling and spacing of the key kept",
       "; comment\n[position]\n  LEFT = 5  \nTop=7\n\n[Other]\nx=1\n", "Position", "Left", "-20",
       "; comment\n[position]\n  LEFT = -20\nTop=7\n\n[Other]\nx=1\n"},
      {"key added after the section's last key, before the blank line and comment",
       "[Font]\nName=Arial\n\n; fonts end here\n[Options]\nHints=1\n", "Font", "Size", "11",
       "[Font]\nName=Arial\nSize=11\n\n; fonts end here\n[Options]\nHints=1\n"},
      {"key added to an empty section", "[Font]\n[Options]\n", "Font", "Size", "11",
       "[Font]\nSize=11\n[Options]\n"},
      {"key added to the last line without a break", "[Font]\nName=Arial", "Font", "Size", "11",
       "[Font]\nName=Arial\nSize=11\n"},
      {"section appended after a blank line", "[Font]\nName=Arial\n", "Options", "Hints", "0",
       "[Font]\nName=Arial\n\n[Options]\nHints=0\n"},
      {"section appended to a file ending in a blank line", "# mine\n\n", "Options", "Hints", "0",
       "# mine\n\n[Options]\nHints=0\n"},
      {"section appended to a file without a final break", "x", "Options", "Hints", "0",
       "x\n\n[Options]\nHints=0\n"},
      {"CRLF file keeps CRLF", "[Font]\r\nName=Arial\r\n", "Options", "Hints", "1",
       "[Font]\r\nName=Arial\r\n\r\n[Options]\r\nHints=1\r\n"},
      {"byte-order mark kept", "\xEF\xBB\xBF[Font]\nName=A\n", "Font", "Name", "B",
       "\xEF\xBB\xBF[Font]\nName=B\n"},
      {"only the first of two keys", "[S]\nK=1\nK=2\n", "S", "K", "3", "[S]\nK=3\nK=2\n"},
      {"line break in a value cannot make new lines", "", "S", "K", "a\nb\r[c]",
       "[S]\nK=a b [c]\n"},
      {"empty value", "[S]\nK=1\n", "S", "K", "", "[S]\nK=\n"},
      {"lone CR line ends: value replaced, no second key", "[Font]\rName=Arial\rSize=10\r", "Font",
       "Size", "11", "[Font]\rName=Arial\rSize=11\r"},
      {"lone CR line ends kept for a new section", "[Font]\rName=A\r", "Options", "Hints", "0",
       "[Font]\rName=A\r\r[Options]\rHints=0\r"},
      {"mixed line ends: a key added before a blank LF line takes its section line's break",
       "x\r[Font]\n\n\n", "Font", "Size", "11", "x\r[Font]\nSize=11\n\n\n"},
      {"Latin-1 line kept byte for byte",
       "[Font]\nName=Ar\xE9"
       "al\nSize=10\n",
       "Font", "Size", "11",
       "[Font]\nName=Ar\xE9"
       "al\nSize=11\n"},
      {"a value written back as read keeps its bytes",
       "[Font]\nName=Ar\xE9"
       "al  \n",
       "Font", "Name",
       "Ar\xC3\xA9"
       "al",
       "[Font]\nName=Ar\xE9"
       "al  \n"},
      {"UTF-16 little-endian stays so", Utf16("[Font]\r\nName=\xC3\x86rial\r\n"), "Font", "Size",
       "11", Utf16("[Font]\r\nName=\xC3\x86rial\r\nSize=11\r\n")},
      {"UTF-16 big-endian stays so", Utf16("[Font]\nName=A\n", true), "Font", "Name", "\xC3\x9C",
       Utf16("[Font]\nName=\xC3\x9C\n", true)},
      {"UTF-16 new section", Utf16("; mine\r\n"), "Options", "Hints", "1",
       Utf16("; mine\r\n\r\n[Options]\r\nHints=1\r\n")},
      {"UTF-16 mark alone", Utf16(""), "Options", "Hints", "1", Utf16("[Options]\nHints=1\n")},
      {"section appended to the largest file of blank lines", kCarriageReturns, "Options", "Hints",
       "0", kCarriageReturns + "[Options]\rHints=0\r"},
      {"key added to a section after the largest file's worth of LF",
       kLineBreaks + "[Font]\nName=A\n\n\n", "Font", "Size", "9",
       kLineBreaks + "[Font]\nName=A\nSize=9\n\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf("write.ini");
    // Removes what the previous case left, so that a case marked <missing> starts without a file
    // wherever it stands in the table. An empty `before` is different: it creates a file of zero
    // bytes.
    QFile::remove(QString::fromStdString(path));
    if (c.before != "<missing>")
      Write(c.before, "write.ini");
    ASSERT_TRUE(WriteValue(path, c.section, c.key, c.value));
    EXPECT_EQ(Contents(path), c.after);
  }
}

TEST_F(IniFileTest, WrittenValuesReadBackInEitherEncoding) {
  const std::string path = PathOf("round.ini");
  // A leading U+FEFF inside a value is a character, not a byte-order mark.
  const char* values[] = {"Arial", "Times New Roman", "-2147483640",   "\xC3\x86rial",
                          "",      "a=b;c#d",         "\xEF\xBB\xBFx", "\xF0\x9D\x84\x9E"};
  // The file's first bytes choose the encoding: an empty file is written as 8-bit text, while one
  // holding just the UTF-16 mark stays UTF-16.
  const std::string starts[] = {"", Utf16("")};
  for (const std::string& start : starts) {
    // Reset once per encoding, not per value: the first write creates the section and key, and the
    // later ones replace the value before them.
    Write(start, "round.ini");
    for (const char* value : values) {
      SCOPED_TRACE(std::string(start.empty() ? "8-bit: " : "UTF-16: ") + value);
      ASSERT_TRUE(WriteValue(path, "Font", "Name", value));
      // Reading with lower-case names also shows that letter case does not matter. The empty value
      // must come back as empty, not as the default.
      EXPECT_EQ(ReadValue(path, "font", "name", "dflt"), value);
    }
    // Reading back alone would not notice a file converted to the other encoding. In UTF-16 the
    // header is 14 bytes, two for the mark and two for each of six characters.
    const std::string header = start.empty() ? "[Font]" : Utf16("[Font]");
    EXPECT_EQ(Contents(path).substr(0, header.size()), header);
  }
}

TEST_F(IniFileTest, WriteFailsWhereTheFileCannotBeStored) {
  const std::string regular = Write("[S]\nK=1\n", "regular.ini");
  // These paths fail whoever runs the test, the superuser included, because they do not depend on
  // permission bits.
  const std::string cases[] = {
      PathOf("no-such-folder/settings.ini"),
      regular + "/settings.ini",  // a path through a regular file
      dir_.path().toStdString(),  // a folder, not a file
      "",
  };
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(WriteValue(path, "S", "K", "2"));
  }
  // The failed save through regular.ini as if it were a folder must not have touched that file.
  EXPECT_EQ(Contents(regular), "[S]\nK=1\n");
}

TEST_F(IniFileTest, WriteReplacesTheFileInOneStepAndKeepsItsPermissions) {
  const std::string path = Write("[S]\nK=1\n");
  // Under the common umask of 022 a new file would get 0644, so 0640 shows that the mode was
  // carried over from the old file.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // A second name for the old file: an in-place write would change what it shows, while a
  // new file put in the old one's place leaves it as it was.
  const std::string oldLink = PathOf("old-link.ini");
  ASSERT_EQ(link(path.c_str(), oldLink.c_str()), 0);

  ASSERT_TRUE(WriteValue(path, "S", "K", "2"));
  EXPECT_EQ(Contents(path), "[S]\nK=2\n");
  // The old contents under the second name prove that the path now leads to a different file.
  EXPECT_EQ(Contents(oldLink), "[S]\nK=1\n");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // Nothing is left behind beside the file.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);
}

}  // namespace
