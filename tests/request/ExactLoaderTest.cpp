// The exact solver's library, loaded at the first exact solve: where it is looked for, what a
// missing or foreign library says, and that the program's own one solves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ExactLoader.h"
#include "ExactRoots.h"

namespace zandrix {
namespace {

namespace fs = std::filesystem;

TEST(ExactLibraryCandidates, InstalledPlaceRelativeToTheProgramComesFirst) {
  const std::vector<fs::path> candidates = ExactLibraryCandidates("/opt/z/bin");
  ASSERT_FALSE(candidates.empty());
  EXPECT_EQ(candidates.front().filename(), "libzandrix-exact.so");
  // Installed under the program's prefix, never beside it in bin.
  const fs::path relative = candidates.front().lexically_relative("/opt/z");
  EXPECT_EQ(*relative.begin(), "lib") << candidates.front();
  EXPECT_EQ(relative.parent_path().filename(), "zandrix") << candidates.front();
}

// Failures leave nothing loaded; their suite comes before the one that loads the library.
class ExactLoaderFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("zandrix-loader-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(ExactLoaderFailures, MissingLibraryNamesWhereItLooked) {
  std::string why;
  EXPECT_FALSE(LoadExactRootsFrom({folder_ / "a.so", folder_ / "b.so"}, &why));
  EXPECT_NE(why.find("libzandrix-exact.so was not found"), std::string::npos) << why;
  EXPECT_NE(why.find((folder_ / "a.so").string() + ", " + (folder_ / "b.so").string()),
            std::string::npos)
      << why;
}

TEST_F(ExactLoaderFailures, FileThatIsNoLibraryIsRefusedAndStopsTheSearch) {
  const fs::path text = folder_ / "libzandrix-exact.so";
  std::ofstream(text) << "not a library\n";
  std::string why;
  // The first library found is the one meant: a good one after it is not tried.
  EXPECT_FALSE(LoadExactRootsFrom({text, ZANDRIX_EXACT_LIBRARY_FOR_TESTS}, &why));
  EXPECT_NE(why.find(text.string()), std::string::npos) << why;
}

TEST_F(ExactLoaderFailures, LibraryWithoutTheEntryIsFromAnotherBuild) {
  std::string why;
  EXPECT_FALSE(LoadExactRootsFrom({ZANDRIX_OTHER_LIBRARY_FOR_TESTS}, &why));
  EXPECT_NE(why.find("is from another build of the program"), std::string::npos) << why;
}

TEST(ExactLoaderLoads, ProgramsOwnLibrarySolvesAndStaysLoaded) {
  std::string why;
  ASSERT_TRUE(LoadExactRoots(&why)) << why;
  std::array<ExactDecimal, 4> coefficients{};
  ASSERT_TRUE(ReadExactDecimal("2", '.', coefficients[0]));
  ASSERT_TRUE(ReadExactDecimal("-3", '.', coefficients[1]));
  ASSERT_TRUE(ReadExactDecimal("1", '.', coefficients[2]));
  const ExactSolution solution = SolveExactly(2, coefficients, 4);
  EXPECT_EQ(solution.kind, RootKind::TwoSeparate);
  ASSERT_EQ(solution.roots.size(), 2u);
  EXPECT_EQ(solution.roots[0].re.digits, "2");
  EXPECT_EQ(solution.roots[1].re.digits, "1");
  // The cancellable solve goes through the same entry.
  ExactCancel cancel{false};
  const std::optional<ExactSolution> again =
      SolveExactlyUnlessCancelled(2, coefficients, 4, cancel);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->kind, RootKind::TwoSeparate);
  cancel.store(true);
  EXPECT_FALSE(SolveExactlyUnlessCancelled(2, coefficients, 4, cancel).has_value());
  // Once loaded, candidates no longer matter.
  EXPECT_TRUE(LoadExactRootsFrom({}, &why));
  ReleaseExactThreadCaches();
}

}  // namespace
}  // namespace zandrix
