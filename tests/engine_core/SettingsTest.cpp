// The settings store never loses the player's progress and never stops the game.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include <grp.h>

#include "engine/Settings.h"
#include "support/LogLines.h"
#include "support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

std::string Slurp(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Put(const std::string& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// The names in a folder, sorted.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Saves and waits until the file is written: for tests that read the file
// itself right after.
bool SaveNow(eng::SettingsStore& s) { return s.Save() && eng::SettingsStore::FinishWrites(); }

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
  // Nothing but the store is left in the folder: no temporary file.
  EXPECT_EQ(Names(dir), std::vector<std::string>{"settings.json"});
}

// A damaged file reads as defaults, and its bytes are kept beside it before
// anything is written; the copy is of the newest damaged file.
TEST(SettingsTest, DamagedFilesAreKeptAsideAndReadAsDefaults) {
  std::string tooBig = "{\"LEVEL\": 3" + std::string(eng::SettingsStore::kMaxFileBytes, ' ') + "}";
  const std::string cases[] = {"{\"LEVEL\": 3, \"CO",     "\x01\x02garbage\xff", "[1, 2, 3]",          "null", "  \n",
                               "{\"LEVEL\": 3} trailing", "\"LEVEL\"",           "{\"LEVEL\": 1e400}", tooBig};
  for (const std::string& text : cases) {
    const std::string dir = MakeTempDir("damaged");
    const std::string path = dir + "/settings.json";
    Put(path + ".damaged", "an older damaged file");
    Put(path, text);
    LogLines log;
    eng::SettingsStore s(path);
    s.Load();
    const std::string label = "file: " + text.substr(0, 40);
    EXPECT_EQ(s.GetInt("LEVEL", 0), 0) << label;
    EXPECT_FALSE(s.savesRefused()) << label;
    ASSERT_EQ(log.errors.size(), 1u) << label << "\n" << log.AllErrors();
    EXPECT_NE(log.errors[0].find("damaged"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("kept as " + path + ".damaged"), std::string::npos) << log.errors[0];
    EXPECT_EQ(Slurp(path + ".damaged"), text) << label;
    s.SetInt("COIN", 9);
    ASSERT_TRUE(SaveNow(s)) << label;
    EXPECT_EQ(Slurp(path + ".damaged"), text) << label;
    eng::SettingsStore r(path);
    r.Load();
    EXPECT_EQ(r.GetInt("COIN", 0), 9) << label;
  }
  // An empty file holds nothing to keep: defaults, no copy, no message.
  const std::string dir = MakeTempDir("empty");
  Put(dir + "/settings.json", "");
  LogLines log;
  eng::SettingsStore s(dir + "/settings.json");
  s.Load();
  EXPECT_TRUE(log.errors.empty()) << log.AllErrors();
  EXPECT_FALSE(fs::exists(dir + "/settings.json.damaged"));
  // No file at all: the same.
  eng::SettingsStore none(dir + "/absent.json");
  none.Load();
  EXPECT_EQ(none.GetInt("LEVEL", 0), 0);
  EXPECT_TRUE(log.errors.empty()) << log.AllErrors();
}

// Each value is read (a whole number, brought into the key's bounds) or
// reported by key; either way the other keys are read, and after a save
// the file still holds every entry the game did not change, as it was.
TEST(SettingsTest, EachValueIsReadClampedOrReportedAndKeptInTheFile) {
  const std::optional<int> absent;
  struct Case {
    std::string value;  // as written in the file
    bool ranged;        // LEVEL bounded to 0..26, as the game does
    std::optional<int> read;
    std::string message;  // "" for none
  } cases[] = {
      {"4", true, 4, ""},
      {"4.0", true, 4, ""},
      {"-0.0", true, 0, ""},
      {"4e0", true, 4, ""},
      {"26", true, 26, ""},
      {"\"4\"", true, absent, "\"LEVEL\" holds \"4\", not a whole number"},
      {"4.7", true, absent, "\"LEVEL\" holds 4.7, not a whole number"},
      {"null", true, absent, "\"LEVEL\" holds null"},
      {"true", true, absent, "\"LEVEL\" holds true"},
      {"[4]", true, absent, "\"LEVEL\" holds [4]"},
      {"{\"a\":4}", true, absent, "not a whole number"},
      {"\"" + std::string(200, 'x') + "\"", true, absent, "holds \"" + std::string(59, 'x') + "..., not"},
      {"-5", true, 0, "\"LEVEL\" holds -5, outside 0 to 26; read as 0"},
      {"27", true, 26, "\"LEVEL\" holds 27, outside 0 to 26; read as 26"},
      {"18446744073709551615", true, 26, "holds 18446744073709551615, outside 0 to 26; read as 26"},
      {"-9223372036854775809", true, 0, "read as 0"},
      {"1e30", true, 26, "read as 26"},
      {"2147483648", false, INT_MAX, "outside -2147483648 to 2147483647; read as 2147483647"},
      {"-2147483649", false, INT_MIN, "read as -2147483648"},
      {"18446744073709551615", false, INT_MAX, "read as 2147483647"},
      {"-5", false, -5, ""},
  };
  for (const Case& c : cases) {
    const std::string dir = MakeTempDir("values");
    const std::string path = dir + "/settings.json";
    const std::string text = std::string("{\"LEVEL\": ") + c.value + ", \"COIN\": 321, \"SOUND\": 0, \"NEWER\": 7}";
    Put(path, text);
    LogLines log;
    eng::SettingsStore s(path);
    if (c.ranged) s.SetRange("LEVEL", 0, 26);
    s.Load();
    const std::string label = "LEVEL: " + c.value.substr(0, 40);
    EXPECT_EQ(s.HasKey("LEVEL"), c.read.has_value()) << label;
    EXPECT_EQ(s.GetInt("LEVEL", -7), c.read.value_or(-7)) << label;
    EXPECT_EQ(s.GetInt("COIN", 0), 321) << label;
    EXPECT_EQ(s.GetInt("SOUND", 1), 0) << label;
    if (!c.message.empty()) {
      ASSERT_EQ(log.errors.size(), 1u) << label << "\n" << log.AllErrors();
      EXPECT_NE(log.errors[0].find(c.message), std::string::npos) << log.errors[0];
      EXPECT_NE(log.errors[0].find(path), std::string::npos) << log.errors[0];
    } else {
      EXPECT_TRUE(log.errors.empty()) << label << "\n" << log.AllErrors();
    }
    // The game changes the coins only.
    s.SetInt("COIN", 123);
    ASSERT_TRUE(SaveNow(s));
    const nlohmann::json before = nlohmann::json::parse(text, nullptr, false, /*ignore_comments=*/false);
    const nlohmann::json after = nlohmann::json::parse(Slurp(path), nullptr, false);
    ASSERT_TRUE(after.is_object()) << Slurp(path);
    EXPECT_EQ(after["COIN"], 123) << label;
    for (const char* key : {"LEVEL", "SOUND", "NEWER"})
      EXPECT_EQ(after[key].dump(), before[key].dump()) << label << " key " << key;
    // Once the game sets the key, its own value replaces the file's.
    s.SetInt("LEVEL", 5);
    s.DeleteKey("NEWER");
    ASSERT_TRUE(SaveNow(s));
    EXPECT_EQ(nlohmann::json::parse(Slurp(path)), nlohmann::json::parse(R"({"LEVEL": 5, "COIN": 123, "SOUND": 0})"))
        << label;
  }
}

TEST(SettingsTest, BoundsSetAfterReadingApplyToTheValuesReadOnly) {
  const std::string dir = MakeTempDir("bounds");
  const std::string path = dir + "/settings.json";
  Put(path, R"({"LEVEL": -5, "COIN": -50})");
  LogLines log;
  eng::SettingsStore s;
  s.SetRange("COIN", 0, INT_MAX);
  s.Open(path);  // the bounds set before stay
  EXPECT_EQ(s.GetInt("COIN", 200), 0);
  EXPECT_EQ(s.GetInt("LEVEL", 0), -5);
  s.SetRange("LEVEL", 0, 26);  // given after the store is open
  EXPECT_EQ(s.GetInt("LEVEL", 9), 0);
  EXPECT_EQ(log.errors.size(), 2u) << log.AllErrors();
  // What the game itself sets is not clamped.
  s.SetInt("LEVEL", 40);
  s.SetRange("LEVEL", 0, 26);
  EXPECT_EQ(s.GetInt("LEVEL", 0), 40);
  EXPECT_EQ(log.errors.size(), 2u) << log.AllErrors();
}

// A settings file that cannot be read is never replaced: the error is said
// once, the game plays with defaults, and no save of the run writes it.
TEST(SettingsTest, UnreadableFileIsReportedOnceAndNeverReplaced) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
  } cases[] = {
      {"a folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }},
      {"a pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
      {"a link loop", [](const std::string& p) { fs::create_symlink(p, p); }},
  };
  for (const Case& c : cases) {
    const std::string dir = MakeTempDir("unreadable");
    const std::string path = dir + "/settings.json";
    c.make(path);
    const std::vector<std::string> names = Names(dir);
    LogLines log;
    eng::SettingsStore s(path);
    s.Load();
    EXPECT_TRUE(s.savesRefused()) << c.name;
    EXPECT_EQ(s.GetInt("COIN", 200), 200) << c.name;
    s.SetInt("COIN", 5);
    EXPECT_FALSE(s.Save()) << c.name;
    EXPECT_FALSE(s.Save()) << c.name;
    ASSERT_EQ(log.errors.size(), 1u) << c.name << "\n" << log.AllErrors();
    EXPECT_NE(log.errors[0].find("cannot read settings file " + path), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("nothing is saved this run"), std::string::npos) << log.errors[0];
    EXPECT_EQ(Names(dir), names) << c.name;
    EXPECT_EQ(s.GetInt("COIN", 200), 5) << c.name;  // the run itself goes on with what it earns
  }
}

// A file of mode 000, read by a user who may write the folder (as root, a
// child process becomes "nobody" for it).
TEST(SettingsTest, FileWithoutReadPermissionIsNeverReplaced) {
  const std::string dir = MakeTempDir("mode000");
  const std::string path = dir + "/settings.json";
  const std::string text = R"({"LEVEL":4,"COIN":321})";
  Put(path, text);
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(9);
    LogLines log;
    eng::SettingsStore s(path);
    s.Load();
    s.SetInt("LEVEL", 1);
    int fails = 0;
    if (!s.savesRefused()) fails |= 1;
    if (s.Save()) fails |= 2;
    if (log.errors.size() != 1 || log.errors[0].find("Permission denied") == std::string::npos) fails |= 4;
    _exit(fails);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saves allowed, 2: saved, 4: not reported once, 9: cannot become nobody";
  chmod(path.c_str(), 0644);
  EXPECT_EQ(Slurp(path), text);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"settings.json"});
}

// The store and the file system: links are followed where the player put
// them and never where someone planted them.
TEST(SettingsTest, LinksAreUpdatedThroughAndPlantedLinksNeverFollowed) {
  const std::string dir = MakeTempDir("links");
  fs::create_directories(dir + "/data");
  fs::create_directories(dir + "/elsewhere");
  const std::string path = dir + "/data/settings.json";
  const std::string real = dir + "/elsewhere/real.json";
  Put(real, R"({"LEVEL": 3})");
  fs::create_symlink("../elsewhere/real.json", path);  // relative, as people make them
  const std::string victim = dir + "/victim.txt";
  Put(victim, "keep me");
  for (const char* planted : {"/data/settings.json.tmp", "/elsewhere/real.json.tmp", "/data/settings.json.damaged"})
    fs::create_symlink(victim, dir + planted);
  eng::SettingsStore s(path);
  s.Load();
  EXPECT_EQ(s.GetInt("LEVEL", 0), 3);
  s.SetInt("LEVEL", 4);
  ASSERT_TRUE(SaveNow(s));
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(nlohmann::json::parse(Slurp(real)), nlohmann::json::parse(R"({"LEVEL": 4})"));
  EXPECT_EQ(Slurp(victim), "keep me");
  EXPECT_EQ(Names(dir + "/elsewhere"), (std::vector<std::string>{"real.json", "real.json.tmp"}));
  // A damaged store behind a planted ".damaged" link: the link is replaced
  // by the copy, the file it pointed to stays.
  Put(real, "{broken");
  eng::SettingsStore d(path);
  d.Load();
  EXPECT_FALSE(fs::is_symlink(path + ".damaged"));
  EXPECT_EQ(Slurp(path + ".damaged"), "{broken");
  EXPECT_EQ(Slurp(victim), "keep me");
  // A link to a file not made yet: the file is made where it points.
  const std::string fresh = dir + "/data/fresh.json";
  fs::create_symlink(dir + "/elsewhere/new.json", fresh);
  eng::SettingsStore n(fresh);
  n.Load();
  EXPECT_FALSE(n.savesRefused());
  n.SetInt("COIN", 1);
  ASSERT_TRUE(SaveNow(n));
  EXPECT_TRUE(fs::is_symlink(fresh));
  EXPECT_EQ(nlohmann::json::parse(Slurp(dir + "/elsewhere/new.json")), nlohmann::json::parse(R"({"COIN": 1})"));
}

// Two instances of the game on one data folder, each saving as fast as it
// can: every write of both succeeds.
TEST(SettingsTest, TwoInstancesSavingAtOnceBothSucceed) {
  const std::string dir = MakeTempDir("concurrent");
  const std::string path = dir + "/settings.json";
  pid_t children[2] = {};
  for (int coins : {1, 2}) {
    const pid_t pid = fork();
    if (pid == 0) {
      eng::SettingsStore s(path);
      s.SetInt("COIN", coins);
      int failed = 0;
      for (int i = 0; i < 200; ++i) failed += !SaveNow(s);
      _exit(std::min(failed, 100));
    }
    children[coins - 1] = pid;
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed saves";
  }
  eng::SettingsStore r(path);
  r.Load();
  EXPECT_TRUE(r.GetInt("COIN", 0) == 1 || r.GetInt("COIN", 0) == 2);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"settings.json"});
}

// Saves return before the file is written: whatever the order of saves of
// several files, each file ends as last saved, and a store loading the file
// reads the latest save.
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
  EXPECT_EQ(nlohmann::json::parse(Slurp(dir + "/a.json")), nlohmann::json::parse(R"({"COIN": 200})"));
  EXPECT_EQ(nlohmann::json::parse(Slurp(dir + "/b.json")), nlohmann::json::parse(R"({"LEVEL": 800})"));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"a.json", "b.json"}));
}

// A process that ends right after saving (exit() without any wait) still
// leaves the file as last saved, and no temporary file.
TEST(SettingsTest, ExitWaitsForThePendingWrites) {
  const std::string dir = MakeTempDir("exit");
  const std::string path = dir + "/settings.json";
  const pid_t pid = fork();
  if (pid == 0) {
    eng::SettingsStore s(path);
    for (int i = 1; i <= 50; ++i) {
      for (int k = 0; k < 100; ++k) s.SetInt("KEY" + std::to_string(k), i);
      s.Save();
    }
    std::exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const nlohmann::json j = nlohmann::json::parse(Slurp(path), nullptr, false);
  ASSERT_TRUE(j.is_object()) << Slurp(path);
  EXPECT_EQ(j.size(), 100u);
  EXPECT_EQ(j["KEY99"], 50);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"settings.json"});
}

TEST(SettingsTest, FailedWriteLeavesTheOldFile) {
  const std::string dir = MakeTempDir("interrupted");
  const std::string path = dir + "/settings.json";
  eng::SettingsStore s(path);
  s.SetInt("LEVEL", 4);
  ASSERT_TRUE(SaveNow(s));
  const std::string before = Slurp(path);
  // A disk that fills up part-way: no file may grow past a few bytes.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit tiny = old;
  tiny.rlim_cur = 8;
  auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  s.SetInt("LEVEL", 5);
  LogLines log;
  const bool saved = SaveNow(s);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  ASSERT_EQ(log.errors.size(), 1u) << log.AllErrors();
  EXPECT_NE(log.errors[0].find("cannot save settings file " + path), std::string::npos) << log.errors[0];
  EXPECT_EQ(Slurp(path), before);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"settings.json"});
  EXPECT_TRUE(eng::SettingsStore::FinishWrites()) << "a failure is told once";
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
  Put(path + ".tmp", "{\"COIN\": 1");  // a write cut off before its rename
  eng::SettingsStore r(path);
  r.Load();
  EXPECT_EQ(r.GetInt("COIN", 200), 75);
  s.SetInt("COIN", 80);
  EXPECT_TRUE(s.Save());
}

// A write that fails on the writer thread is told, once, by the wait.
TEST(SettingsTest, UnwritableFolderIsReportedNotFatal) {
  LogLines log;
  eng::SettingsStore s("/proc/blockboat-no-such-folder/settings.json");
  s.SetInt("LEVEL", 1);
  EXPECT_TRUE(s.Save());  // handed over
  EXPECT_FALSE(eng::SettingsStore::FinishWrites());
  EXPECT_EQ(s.GetInt("LEVEL", 0), 1);
  ASSERT_EQ(log.errors.size(), 1u) << log.AllErrors();
  EXPECT_NE(log.errors[0].find("cannot save settings file /proc/blockboat-no-such-folder/settings.json"),
            std::string::npos)
      << log.errors[0];
  EXPECT_TRUE(eng::SettingsStore::FinishWrites()) << "a failure is told once";
}

// The game as the player meets a store it cannot write: a settings link
// into a folder that does not exist reads as no file yet, and the save that
// "--coins" makes fails on the writer thread. The player is told on
// standard error and in error.txt, once, and the run plays on.
TEST(SettingsTest, TheGameTellsAFailedBackgroundWrite) {
  const std::string dir = MakeTempDir("gamewrite");
  fs::create_symlink("gone/settings.json", dir + "/settings.json");
  auto r = RunBlockboat({"--headless", "--frames", "3", "--coins", "5", "--trace", "-", "--data-dir", dir});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string said = "cannot save settings file " + dir + "/settings.json: cannot create a temporary file in";
  EXPECT_NE(r.err.find("blockboat: " + said), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(said), r.err.rfind(said)) << "said once: " << r.err;
  EXPECT_NE(Slurp(dir + "/error.txt").find(said), std::string::npos);
  // Told in a frame or at the end, after the run's last line: either way once.
  int traced = 0, coins = -1;
  for (const auto& line : ParseTrace(r.out)) {
    traced += line["event"] == "error" && line["value"].get<std::string>().find(said) != std::string::npos;
    if (line.contains("coins")) coins = line["coins"];
  }
  EXPECT_EQ(traced, 1);
  EXPECT_EQ(coins, 5);
}

// The game as the player meets it: what a store of bad values gives on
// screen and in the file after the game has saved once.
TEST(SettingsTest, TheGameReadsBadStoresWithinItsBoundsAndKeepsTheRest) {
  struct Case {
    const char* file;
    int level, coins;
    bool reported;      // a bad value: a line on stderr and in error.txt
    const char* after;  // the file after "--coins 5" has saved
  } cases[] = {
      {R"({"LEVEL":-5,"COIN":-50})", 0, 0, true, R"({"LEVEL":-5,"COIN":5})"},
      {R"({"LEVEL":18446744073709551615})", 26, 200, true, R"({"LEVEL":18446744073709551615,"COIN":5})"},
      {R"({"LEVEL":4.0,"COIN":321})", 4, 321, false, R"({"LEVEL":4.0,"COIN":5})"},
      {R"({"LEVEL":"4","COIN":321,"LATER":true})", 0, 321, true, R"({"LEVEL":"4","COIN":5,"LATER":true})"},
  };
  for (const Case& c : cases) {
    const std::string dir = MakeTempDir("gamestore");
    Put(dir + "/settings.json", c.file);
    auto r = RunBlockboat({"--headless", "--frames", "2", "--trace", "-", "--data-dir", dir});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = ParseTrace(r.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["level"], c.level) << c.file;
    EXPECT_EQ(lines.back()["coins"], c.coins) << c.file;
    const std::string said = "settings file " + dir + "/settings.json: \"LEVEL\" holds";
    EXPECT_EQ(r.err.find("blockboat: " + said) != std::string::npos, c.reported) << r.err;
    EXPECT_EQ(r.err.find(said), r.err.rfind(said)) << "said once: " << r.err;
    EXPECT_EQ(Slurp(dir + "/error.txt").find(said) != std::string::npos, c.reported) << c.file;
    EXPECT_EQ(Slurp(dir + "/settings.json"), c.file);  // a run that saves nothing writes nothing
    r = RunBlockboat({"--headless", "--frames", "2", "--coins", "5", "--data-dir", dir});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(Slurp(dir + "/settings.json")).dump(), nlohmann::json::parse(c.after).dump())
        << c.file;
  }
}

}  // namespace
