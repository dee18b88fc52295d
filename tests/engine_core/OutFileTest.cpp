// Output files are complete under their final name or not there at all.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/OutFile.h"
#include "support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(OutFile, TheFinalNameAppearsOnlyWhenEverythingIsWritten) {
  const std::string dir = MakeTempDir("outfile");
  const std::string path = dir + "/trace.jsonl";
  std::ofstream(path) << "old";
  {
    eng::OutFile f;
    ASSERT_TRUE(f.Open(path)) << f.error();
    ASSERT_TRUE(f.Write("new line\n"));
    EXPECT_EQ(Read(path), "old") << "the old file stands until the commit";
    EXPECT_EQ(Names(dir).size(), 2u);
    ASSERT_TRUE(f.Commit()) << f.error();
  }
  EXPECT_EQ(Read(path), "new line\n");
  {
    eng::OutFile f;
    ASSERT_TRUE(f.Open(path));
    f.Write("half");
  }  // never committed: abandoned
  EXPECT_EQ(Names(dir), std::vector<std::string>{"trace.jsonl"});
  EXPECT_EQ(Read(path), "new line\n");
  eng::OutFile f;
  EXPECT_FALSE(f.Open(dir));  // a folder is no output file
}

// A disk that fills up part way (a file size limit stands in for it): the
// write or the commit fails and nothing is left behind under either name.
TEST(OutFile, AFileCutOffPartWayIsNotLeftBehind) {
  const std::string dir = MakeTempDir("outfile-full");
  const std::string path = dir + "/shot.png";
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim{10000, 10000};
    setrlimit(RLIMIT_FSIZE, &lim);
    std::string error;
    const bool ok = eng::WriteWholeFile(path, std::string(50000, 'x'), error);
    _exit(!ok && !error.empty() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was reported as a success";
  EXPECT_TRUE(Names(dir).empty());
}

TEST(OutFile, ADeviceIsWrittenInPlaceAndItsErrorsCount) {
  std::string error;
  EXPECT_TRUE(eng::WriteWholeFile("/dev/null", "anything", error)) << error;
  EXPECT_FALSE(eng::WriteWholeFile("/dev/full", "anything", error));
  EXPECT_EQ(error, "No space left on device");
}

}  // namespace
