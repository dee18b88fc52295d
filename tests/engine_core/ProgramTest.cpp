// The program as a newcomer and the tests drive it: command line, script,
// trace and settings across runs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/App.h"
#include "support/RunProgram.h"

namespace {

// Tests run the blockboat program through RunBlockboat and judge it by exit status, standard error
// and the trace, or call ParseCommandLine and ParseScript directly. Status 2 means input refused
// at the start, 1 means output that could not be written, and 0 a run without either. Tables pair
// arguments or script text with a piece of the expected message. Runs of the game get a data
// folder from MakeTempDir, so progress stored by one test cannot change another. WriteFile puts a
// text into such a folder and returns its path, ready to pass as an argument.
std::string WriteFile(const std::string& dir, const std::string& name, const std::string& text) {
  std::string p = dir + "/" + name;
  std::ofstream(p) << text;
  return p;
}

TEST(ProgramTest, HeadlessRunPrintsATraceEndingInEnd) {
  const std::string dir = MakeTempDir("prog");
  auto r = RunBlockboat({"--headless", "--frames", "3", "--trace", "-", "--data-dir", dir});
  ASSERT_EQ(r.status, 0) << r.err;
  auto lines = ParseTrace(r.out);
  ASSERT_FALSE(lines.empty());
  for (auto& l : lines) {
    // Indexing a non-const JSON object adds a missing key as null, so an event without the field
    // fails the check here instead of hitting undefined behaviour.
    EXPECT_TRUE(l["frame"].is_number_integer());
    EXPECT_TRUE(l["event"].is_string());
  }
  EXPECT_EQ(lines.front()["event"], "screen");
  EXPECT_EQ(lines.back()["event"], "end");
  EXPECT_EQ(lines.back()["frame"], 3);
  // Other tests read level, coins and screen from this last line, so they depend on the end event
  // carrying them.
  for (const char* k : {"status", "level", "coins", "winSide", "screen"}) EXPECT_TRUE(lines.back().contains(k)) << k;
}

TEST(ProgramTest, BadCommandLinesSayWhatIsWrongAndExit2) {
  const std::string dir = MakeTempDir("badcli");
  struct Case {
    std::vector<std::string> args;
    // Only a part of the message, looked up anywhere in standard error.
    std::string message;
  } cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames: \"ten\" is not a whole number"},
      {{"--level", "-1"}, "--level: \"-1\" is not a whole number"},
      {{"--lang", "fr"}, "--lang: \"fr\" is not ja or en"},
      {{"--until", "NOT_A_STATUS"}, "--until: \"NOT_A_STATUS\" is not a game status"},
      {{"--screenshot", "x.png"}, "--screenshot: \"x.png\" is not N:FILE"},
      {{"--ads", "c"}, "--ads: \"c\" is not none, a, b or ab"},
      {{"--script", dir + "/missing.txt"}, "cannot read script"},
      {{"design", "--bogus"}, "unknown option \"--bogus\""},
      {{"--bogus", "design"}, "unknown option \"--bogus\""},
      {{"design", "balance"}, "\"balance\" after \"design\": one of design and balance, once"},
      {{"--headless", "design", "design"}, "\"design\" after \"design\""},
      {{"--autoplay", "--player", "lazy"}, "--player: \"lazy\" is not one of answer, careless, random, edge, tapper"},
      {{"--player", "careless"}, "are for the built-in player: add --autoplay"},
      {{"--autoplay", "--seed", "-3"}, "--seed: \"-3\" is not a whole number"},
      {{"--autoplay", "--start-delay", "soon"}, "--start-delay: \"soon\" is not a whole number"},
      {{"--autoplay", "--delays", "5"}, "--delays is for balance"},
      // Words of the input are quoted escaped and cut, so the message stays one short line.
      {{"--lang", "x\ny"}, "--lang: \"x\\ny\" is not ja or en"},
      {{"--ads", "a\r\tb\x1b"}, "--ads: \"a\\r\\tb\\x1b\" is not"},
      {{"--frames", std::string(100000, '7')}, "--frames: \"" + std::string(60, '7') + "\"... is not a whole number"},
      {{"--bogus" + std::string(100000, 'x')}, "unknown option \"--bogus"},
  };
  for (auto& c : cases) {
    auto args = c.args;
    // These options keep a run short and without a window should the bad argument be accepted by
    // mistake.
    args.insert(args.end(), {"--headless", "--frames", "1", "--data-dir", dir});
    // Appended options would hand --frames the word --headless as its value, so this case is
    // rebuilt with --frames at the very end, where no value follows.
    if (c.args.size() == 1 && c.args[0] == "--frames") args = {"--headless", "--data-dir", dir, "--frames"};
    auto r = RunBlockboat(args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err;
    // A single newline shows that a line break inside an argument, as in "x\ny", was escaped and
    // did not split the message.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The bound matters for the cases with 100000 characters: the quoted word is cut to 60, so the
    // message stays short however long the input.
    EXPECT_LT(r.err.size(), 200u) << c.message;
  }
}

// Files of the wrong kind are refused at start with one line, before anything is written.
TEST(ProgramTest, DataFolderAndScriptOfTheWrongKindAreRefusedAtStart) {
  namespace fs = std::filesystem;
  const std::string dir = MakeTempDir("wrongkind");
  const std::string file = WriteFile(dir, "plain.txt", "not a folder");
  const std::string fifo = dir + "/fifo";
  // Opening a FIFO for reading normally blocks until a writer appears, so a program that simply
  // opened it would hang this test instead of failing it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = dir + "/big.txt";
  {
    // The enclosing block destroys the stream, which flushes the last lines before any run reads
    // the file.
    std::ofstream out(big);
    const std::string line = "1 key z\n";
    // Lines are 8 bytes, so the file ends at the first multiple of 8 above the limit, at most 8
    // bytes too large. Each line is a valid script line, which leaves the size as the only ground
    // for refusal.
    for (size_t n = 0; n <= eng::kMaxScriptBytes; n += line.size()) out << line;
  }
  const std::string data = dir + "/data";
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--data-dir", file}, "blockboat: data folder \"" + file + "\" is not a folder"},
      {{"--data-dir", file + "/sub"}, "blockboat: cannot create data folder \"" + file + "/sub\""},
      {{"--data-dir", file + "/a\nb"}, "blockboat: cannot create data folder \"" + file + "/a\\nb\""},
      {{"--data-dir", data, "--script", dir}, "blockboat: cannot read script \"" + dir + "\": not a regular file"},
      {{"--data-dir", data, "--script", "/dev/zero"}, "not a regular file"},
      {{"--data-dir", data, "--script", fifo}, "not a regular file"},
      {{"--data-dir", data, "--script", big}, "larger than 16 MiB"},
  };
  for (auto& c : cases) {
    auto args = c.args;
    // No --data-dir is added here, because each case brings its own.
    args.insert(args.end(), {"--headless", "--frames", "1"});
    auto r = RunBlockboat(args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // The plain file that was passed as a data folder must not have been replaced by a folder.
  EXPECT_TRUE(fs::is_regular_file(file));
}

// Output that cannot be completely written is a line on standard error and
// exit status 1 at the end; the run itself goes on to its last frame.
TEST(ProgramTest, OutputThatCannotBeWrittenFailsTheRunAtItsEnd) {
  namespace fs = std::filesystem;
  const std::string dir = MakeTempDir("badout");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--trace", "/dev/full"}, "blockboat: cannot write trace \"/dev/full\": No space left on device"},
      {{"--trace", "-", "--screenshot", "2:/dev/full"}, "blockboat: cannot write screenshot \"/dev/full\""},
      {{"--screenshot", "2:/dev/full/shot.png"}, "blockboat: cannot write screenshot \"/dev/full/shot.png\""},
  };
  for (auto& c : cases) {
    const std::string last = dir + "/last.png";
    // A picture left by the previous case would make the check below pass even if this run had
    // stopped early.
    fs::remove(last);
    auto args = c.args;
    // The good screenshot is due at frame 3, after the failing one at frame 2, so its file proves
    // that the run went on past the error.
    args.insert(args.end(), {"--headless", "--frames", "3", "--data-dir", dir, "--screenshot", "3:" + last});
    auto r = RunBlockboat(args);
    EXPECT_EQ(r.status, 1) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(fs::is_regular_file(last)) << "the run went on: " << c.message;
  }
  // A run that writes everything leaves its files under their names and nothing else.
  const std::string out = MakeTempDir("goodout");
  // The outputs go to a folder other than the data folder, so the listing below holds only what
  // the trace and the screenshot left, and a leftover temporary file would show up in it.
  auto r = RunBlockboat({"--headless", "--frames", "2", "--data-dir", dir, "--trace", out + "/t.jsonl", "--screenshot",
                         "1:" + out + "/a.png"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(out)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.png", "t.jsonl"}));
  // The temporary ifstream lives until the end of the full expression, which is long enough for
  // the string to be filled from its buffer.
  EXPECT_FALSE(
      ParseTrace(std::string(std::istreambuf_iterator<char>(std::ifstream(out + "/t.jsonl").rdbuf()), {})).empty());
}

TEST(ProgramTest, SubCommandWordStandsBeforeOrAfterTheOptions) {
  struct Case {
    std::vector<std::string> args;
    bool design, balance;
  } cases[] = {
      {{"design", "--data-dir", "D", "--scene", "3"}, true, false},
      {{"--data-dir", "D", "design", "--scene", "3"}, true, false},
      {{"--data-dir", "D", "--scene", "3", "design"}, true, false},
      {{"balance", "--levels", "0-1", "--data-dir", "D"}, false, true},
      {{"--data-dir", "D", "balance", "--levels", "0-1"}, false, true},
      {{"--levels", "0-1", "--data-dir", "D", "balance"}, false, true},
      {{"--data-dir", "design", "--scene", "3"}, false, false},  // a value, not the word
  };
  for (const Case& c : cases) {
    std::vector<std::string> words{"blockboat"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    argv.reserve(words.size());
    // The pointers refer to the characters held by words, so words must neither grow nor be
    // changed until parsing is done.
    for (std::string& w : words) argv.push_back(w.data());
    eng::Options o;
    std::string message;
    // An accepted command line gives -1.
    EXPECT_EQ(eng::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), {}, o, message), -1) << message;
    EXPECT_EQ(o.design, c.design) << words[1];
    EXPECT_EQ(o.balance, c.balance) << words[1];
    // The || binds tighter than the ?:, so both sub-commands expect "D". In the last case the word
    // design directly follows --data-dir and becomes its value, which leaves both flags false.
    EXPECT_EQ(o.dataDir, c.design || c.balance ? "D" : "design");
  }
  // As a player types it: the data folder first, then the design screen opens.
  const std::string dir = MakeTempDir("design-after");
  auto r = RunBlockboat({"--data-dir", dir, "design", "--headless", "--frames", "2", "--trace", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  auto lines = ParseTrace(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["screen"], "DesignScene");
}

TEST(ProgramTest, ScriptErrorsNameTheLine) {
  const std::string dir = MakeTempDir("badscript");
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"# fine\n\n1 click Canvas/PlayButton\nx click A\n", "script:4: frame number expected"},
      {"2 jump A\n", "script:1: unknown verb \"jump\""},
      {"1 tap 1\n", "script:1: tap takes two numbers X Y"},
      {"1 tap a b\n", "script:1: tap takes two numbers X Y"},
      {"1 key hyperspace\n", "script:1: unknown key \"hyperspace\""},
      {"1 click\n", "script:1: click takes one button name"},
      {"0 click A\n", "script:1: frame number expected"},
      {"1 tap 0 1e37\n", "script:1: tap: \"1e37\" lies outside -1000 to 1000 world units"},
  };
  for (auto& c : cases) {
    const std::string path = WriteFile(dir, "s.txt", c.text);
    auto r = RunBlockboat({"--headless", "--frames", "1", "--data-dir", dir, "--script", path});
    EXPECT_EQ(r.status, 2) << c.text;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.text << " -> " << r.err;
  }
}

// The parser itself: what a line must look like, and how a bad word is shown.
TEST(ProgramTest, ScriptParserTakesOnlyWholeWordsWithinTheWorld) {
  using namespace std::string_literals;
  // About a million characters, to check that the parser cuts the word in its message to 60.
  const std::string longWord(1 << 20, 'w');
  struct Case {
    // The s suffix on some literals keeps their full length, so NUL bytes inside them reach the
    // parser; a plain literal would end at the first one. A number followed by a NUL must be
    // refused, not read as the part before it.
    std::string text;
    std::string error;  // empty: parses
  } cases[] = {
      {"5 tap 1.5\0junk 2\n"s, "script:1: tap takes two numbers X Y"},
      {"5 tap 1.5 2\0\n"s, "script:1: tap takes two numbers X Y"},
      {"5\0 key z\n"s, "script:1: frame number expected, got \"5\\x00\""},
      {"\xEF\xBB\xBF"
       "1 key z\n",
       ""},
      {"1 key z\n\xEF\xBB\xBF"
       "2 key z\n",
       "script:2: frame number expected"},  // only first
      {"1 tap -1000 1000\n", ""},
      {"1 tap 1000.1 0\n", "script:1: tap: \"1000.1\" lies outside"},
      {"1 tap 0 -3e38\n", "script:1: tap: \"-3e38\" lies outside"},
      {"1 tap inf 0\n", "script:1: tap takes two numbers X Y"},
      {"1 " + longWord + "\n", "script:1: unknown verb \"" + std::string(60, 'w') + "\"..."},
      {"1 jump\x1b[31m\n", "script:1: unknown verb \"jump\\x1b[31m\""},
  };
  for (const Case& c : cases) {
    // The label is cut to 40 characters, or a failure in the long-word case would print the whole
    // megabyte.
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string error;
    const auto actions = eng::ParseScript(c.text, error);
    if (c.error.empty()) {
      ASSERT_TRUE(actions.has_value()) << error;
      EXPECT_FALSE(actions->empty());
    } else {
      EXPECT_FALSE(actions.has_value());
      // With a start position of 0, rfind can match only at the beginning, so this is a test for a
      // prefix, and the message may go on after it.
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << error.substr(0, 200);
      // The long word already takes 88 characters: 24 before it, 60 of the word itself and 4 for
      // the closing quote and dots.
      EXPECT_LT(error.size(), 160u);
    }
  }
}

TEST(ProgramTest, MissingButtonIsATraceEventNotAStop) {
  const std::string dir = MakeTempDir("miss");
  const std::string path = WriteFile(dir, "s.txt", "2 click Canvas/NoSuchButton\n");
  auto r = RunBlockboat({"--headless", "--frames", "3", "--data-dir", dir, "--script", path, "--trace", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  bool missed = false;
  for (auto& l : ParseTrace(r.out))
    if (l["event"] == "script-miss") {
      missed = true;
      // The event bears the frame named in the script line, not the last frame of the run, which
      // is 3.
      EXPECT_EQ(l["frame"], 2);
    }
  EXPECT_TRUE(missed);
}

TEST(ProgramTest, StoredValuesSurviveBetweenRuns) {
  const std::string dir = MakeTempDir("persist");
  auto first = RunBlockboat({"--headless", "--frames", "1", "--data-dir", dir, "--level", "5", "--coins", "321"});
  ASSERT_EQ(first.status, 0) << first.err;
  // The second run is given neither --level nor --coins, so the values in its trace can only come
  // from the shared data folder.
  auto second = RunBlockboat({"--headless", "--frames", "1", "--data-dir", dir, "--trace", "-"});
  ASSERT_EQ(second.status, 0) << second.err;
  auto lines = ParseTrace(second.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["level"], 5);
  EXPECT_EQ(lines.back()["coins"], 321);
}

TEST(ProgramTest, IdenticalHeadlessRunsGiveIdenticalTraces) {
  // Separate folders give both runs the same empty start. In a shared one, the second could begin
  // with what the first had stored.
  const std::string a = MakeTempDir("det-a"), b = MakeTempDir("det-b");
  auto r1 = RunBlockboat({"--headless", "--play", "--frames", "240", "--data-dir", a, "--trace", "-"});
  auto r2 = RunBlockboat({"--headless", "--play", "--frames", "240", "--data-dir", b, "--trace", "-"});
  ASSERT_EQ(r1.status, 0) << r1.err;
  ASSERT_EQ(r2.status, 0) << r2.err;
  // Two empty outputs would compare equal, so the trace must first be shown to hold something.
  EXPECT_FALSE(r1.out.empty());
  EXPECT_EQ(r1.out, r2.out);
}

TEST(ProgramTest, HelpAndVersionExitZero) {
  auto h = RunBlockboat({"--help"});
  EXPECT_EQ(h.status, 0);
  EXPECT_NE(h.out.find("--headless"), std::string::npos);
  auto v = RunBlockboat({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_NE(v.out.find("blockboat"), std::string::npos);
}

}  // namespace
