// Where the game's own read-only files are found: the folders in their
// order, and the first folder that has the file winning.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/DataFiles.h"

namespace {

namespace fs = std::filesystem;
using Folders = std::vector<std::string>;

TEST(DataFolders, EnvironmentThenBesideTheProgramThenInstalledThenSourceTree) {
  struct Case {
    const char *env, *exe, *source;
    Folders want;
  };
  // Each non-empty argument adds its folders and an empty one adds none, so three empty strings
  // give an empty list. The first two rows show that a missing end slash is supplied: "/env" and
  // "/env/" both become "/env/". The ".." stays in the expected text because the lists are
  // compared as plain strings.
  const Case cases[] = {
      {"/env",
       "/opt/bb/bin/",
       "/src/data",
       {"/env/", "/opt/bb/bin/data/", "/opt/bb/bin/../share/blockboat/", "/src/data/"}},
      {"/env/", "/opt/bb/bin", "", {"/env/", "/opt/bb/bin/data/", "/opt/bb/bin/../share/blockboat/"}},
      {"", "", "/src/data/", {"/src/data/"}},
      {"", "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.env) + " | " + c.exe + " | " + c.source);
    EXPECT_EQ(eng::DataFolders(c.env, c.exe, c.source), c.want);
  }
}

class FindDataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / "data_files_env";
    fs::create_directories(dir_);
  }
  // The variable belongs to the whole process, so it would otherwise steer lookups in later tests.
  void TearDown() override { unsetenv("BLOCKBOAT_DATA_DIR"); }
  fs::path dir_;
};

TEST_F(FindDataFileTest, TheEnvironmentFolderComesFirstAndFallsThroughWhenItLacksTheFile) {
  // Each unnamed stream closes at the end of its statement, so the file is on disk before the
  // lookup.
  std::ofstream(dir_ / "ads.json") << "{}";
  std::ofstream(dir_ / "only-here.txt") << "x";
  setenv("BLOCKBOAT_DATA_DIR", dir_.c_str(), 1);
  EXPECT_EQ(eng::FindDataFile("ads.json"), (dir_ / "ads.json").lexically_normal().string());
  EXPECT_EQ(eng::FindDataFile("only-here.txt"), (dir_ / "only-here.txt").lexically_normal().string());
  EXPECT_EQ(eng::FindDataFile("no-such-file.json"), "");

  // A folder of the same name as the file is not the file.
  fs::create_directories(dir_ / "sub" / "ads.json");
  // Here "ads.json" is a directory, so the search has to pass over it and go on to a later folder.
  setenv("BLOCKBOAT_DATA_DIR", (dir_ / "sub").c_str(), 1);
  const std::string found = eng::FindDataFile("ads.json");
  ASSERT_NE(found, "") << "the game's own ads.json is found wherever the build folder is";
  EXPECT_TRUE(fs::is_regular_file(found)) << found;
}

TEST_F(FindDataFileTest, ABuildFolderAnywhereFindsTheSourceTreesData) {
  unsetenv("BLOCKBOAT_DATA_DIR");
  const std::string found = eng::FindDataFile("ads.json");
  ASSERT_NE(found, "");
  // Compares the files on disk, not the spelling of their paths.
  EXPECT_TRUE(fs::equivalent(found, fs::path(BLOCKBOAT_SOURCE_DIR) / "data" / "ads.json")) << found;
}

}  // namespace
