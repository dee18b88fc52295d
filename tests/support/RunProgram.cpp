/*
 * Forks a child that runs the game with its output sent to files in a temporary folder, waits for
 * it to end, then reads the files back and removes the folder. With files instead of pipes, long
 * output can't block the child while the parent waits.
 */
#include "support/RunProgram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

std::string MakeTempDir(const std::string& tag) {
  static std::atomic<int> counter{0};
  namespace fs = std::filesystem;
  // The process id separates test programs running side by side, the counter separates calls
  // within one.
  const fs::path p = fs::temp_directory_path() /
                     ("blockboat-test-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

ProgramResult RunBlockboat(const std::vector<std::string>& args) {
  ProgramResult r;
  const std::string dir = MakeTempDir("run");
  const std::string outPath = dir + "/out.txt", errPath = dir + "/err.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    const int o = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(o, 1);
    dup2(e, 2);
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    std::vector<char*> argv;
    std::string exe = BLOCKBOAT_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(exe.c_str(), argv.data());
    // Reached only if execv fails; _exit skips the exit handlers and stream buffers inherited from
    // the test process.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A death by signal 11 gives 139.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = ReadAll(outPath);
  r.err = ReadAll(errPath);
  std::filesystem::remove_all(dir);
  return r;
}

std::vector<nlohmann::json> ParseTrace(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // With exceptions off, bad text yields a discarded value, which is_object rejects along with
    // arrays and bare numbers.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object()) lines.push_back(std::move(j));
  }
  return lines;
}
