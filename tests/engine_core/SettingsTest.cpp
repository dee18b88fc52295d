// The settings store never loses the player's progress and never stops the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Settings.h"
#include "support/RunProgram.h"

namespace {

std::string Slurp(const std::string& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SettingsTest, RoundTripThroughTheFile) {
  const std::string dir = MakeTempDir("settings");
  eng::SettingsStore a(dir + "/settings.json");
  a.SetInt("LEVEL", 7);
  a.SetInt("COIN", 150);
  ASSERT_TRUE(a.Save());
  eng::SettingsStore b(dir + "/settings.json");
  b.Load();
  EXPECT_EQ(b.GetInt("LEVEL", 0), 7);
  EXPECT_EQ(b.GetInt("COIN", 200), 150);
  EXPECT_EQ(b.GetInt("MISSING", 42), 42);
  b.DeleteAll();
  ASSERT_TRUE(b.Save());
  eng::SettingsStore c(dir + "/settings.json");
  c.Load();
  EXPECT_FALSE(c.HasKey("LEVEL"));
  EXPECT_EQ(c.GetInt("COIN", 200), 200);
}

TEST(SettingsTest, DamagedFilesReadAsDefaults) {
  const std::string dir = MakeTempDir("damaged");
  const std::string path = dir + "/settings.json";
  const char* cases[] = {"", "{\"LEVEL\": 3, \"CO", "\x01\x02garbage\xff", "[1, 2, 3]", "null", "{\"LEVEL\": \"three\"}",
                         "{\"LEVEL\": 99999999999}"};
  for (const char* text : cases) {
    std::ofstream(path, std::ios::trunc) << text;
    eng::SettingsStore s(path);
    s.Load();
    EXPECT_EQ(s.GetInt("LEVEL", 0), 0) << "file: " << text;
    EXPECT_EQ(s.GetInt("COIN", 200), 200) << "file: " << text;
  }
  // No file at all.
  eng::SettingsStore none(dir + "/absent.json");
  none.Load();
  EXPECT_EQ(none.GetInt("LEVEL", 0), 0);
}

TEST(SettingsTest, FailedWriteLeavesTheOldFile) {
  const std::string dir = MakeTempDir("interrupted");
  const std::string path = dir + "/settings.json";
  eng::SettingsStore s(path);
  s.SetInt("LEVEL", 4);
  ASSERT_TRUE(s.Save());
  ASSERT_TRUE(eng::SettingsStore::FinishWrites());
  const std::string before = Slurp(path);
  // The temporary file cannot be made (a folder stands in its place): the
  // write fails part-way and the old file must stay as it was.
  std::filesystem::create_directories(path + ".tmp");
  s.SetInt("LEVEL", 5);
  s.Save();
  EXPECT_FALSE(eng::SettingsStore::FinishWrites());
  EXPECT_EQ(Slurp(path), before);
  eng::SettingsStore r(path);
  r.Load();
  EXPECT_EQ(r.GetInt("LEVEL", 0), 4);
}

TEST(SettingsTest, StaleTemporaryFileDoesNotMatter) {
  const std::string dir = MakeTempDir("stale");
  const std::string path = dir + "/settings.json";
  eng::SettingsStore s(path);
  s.SetInt("COIN", 75);
  ASSERT_TRUE(s.Save());
  std::ofstream(path + ".tmp") << "{\"COIN\": 1";  // a write cut off before its rename
  eng::SettingsStore r(path);
  r.Load();
  EXPECT_EQ(r.GetInt("COIN", 200), 75);
  s.SetInt("COIN", 80);
  EXPECT_TRUE(s.Save());
}

TEST(SettingsTest, UnwritableFolderIsLoggedNotFatal) {
  eng::SettingsStore s("/proc/blockboat-no-such-folder/settings.json");
  s.SetInt("LEVEL", 1);
  s.Save();
  EXPECT_FALSE(eng::SettingsStore::FinishWrites());
  EXPECT_EQ(s.GetInt("LEVEL", 0), 1);
  EXPECT_TRUE(eng::SettingsStore::FinishWrites()) << "a failure is told once";
}

// Saves return before the file is written (off the frame): whatever the
// order of saves of several files, each file ends as last saved, and a
// store loading the file reads the latest save.
TEST(SettingsTest, SavesInARowEndAsTheLastOne) {
  const std::string dir = MakeTempDir("writer");
  eng::SettingsStore a(dir + "/a.json"), b(dir + "/b.json");
  for (int i = 1; i <= 200; ++i) {
    a.SetInt("COIN", i);
    ASSERT_TRUE(a.Save());
    b.SetInt("LEVEL", 1000 - i);
    ASSERT_TRUE(b.Save());
    if (i % 50 == 0) {
      eng::SettingsStore reread(dir + "/a.json");
      reread.Load();
      EXPECT_EQ(reread.GetInt("COIN", -1), i);
    }
  }
  ASSERT_TRUE(eng::SettingsStore::FinishWrites());
  EXPECT_EQ(Slurp(dir + "/a.json"), "{\n  \"COIN\": 200\n}\n");
  EXPECT_EQ(Slurp(dir + "/b.json"), "{\n  \"LEVEL\": 800\n}\n");
  EXPECT_FALSE(std::filesystem::exists(dir + "/a.json.tmp"));
}

}  // namespace
