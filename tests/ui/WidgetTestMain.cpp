// Runs widget tests under Qt's offscreen platform unless a display platform was chosen, and
// under the program's own application object, so that an exception escaping a handler ends
// in the error box as it does in the program.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GuardedApplication.h"
#include "TestSolveWorker.h"

int main(int argc, char** argv) {
  // The window solves long requests in a child of this program; the child needs no Qt.
  if (int status = 0; zandrix::testing::RunTestSolveWorker(argc, argv, status))
    return status;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  GuardedApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
