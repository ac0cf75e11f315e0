/*
 * Runs IniFileNameFor over a table of executable paths and compares the whole resulting path.
 */
#include "IniFileName.h"

#include <gtest/gtest.h>

namespace {

TEST(IniFileName, ReplacesTheExtensionOfTheExecutablesNameOnly) {
  struct Case {
    const char* executable;
    const char* expected;
  };
  // Only the last dot after the last slash counts: solver.old.bin loses just .bin, the folder
  // my.tools keeps its dot, and .hidden is all extension, leaving .ini.
  const Case cases[] = {
      {"/opt/zandrix/Zandrix", "/opt/zandrix/Zandrix.ini"},
      {"/home/u/my.tools/solver", "/home/u/my.tools/solver.ini"},
      {"/opt/zandrix/solver.exe", "/opt/zandrix/solver.ini"},
      {"/opt/zandrix/solver.old.bin", "/opt/zandrix/solver.old.ini"},
      {"/opt/zandrix/.hidden", "/opt/zandrix/.ini"},
      {"/opt/zandrix/trailing.", "/opt/zandrix/trailing.ini"},
      {"Zandrix", "Zandrix.ini"},
      {"", ".ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.executable);
    EXPECT_EQ(zandrix::IniFileNameFor(c.executable), c.expected);
  }
}

}  // namespace
