/*
 * Builds an ordered list of candidate folders and returns the first path in it that names a
 * regular file. The list is rebuilt on each lookup.
 */
#include "engine/DataFiles.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Platform.h"

namespace eng {

namespace {

std::string AsFolder(std::string_view dir) {
  std::string out(dir);
  if (!out.empty() && out.back() != '/') out += '/';
  return out;
}

}  // namespace

std::vector<std::string> DataFolders(std::string_view envDir, std::string_view exeDir, std::string_view builtIn) {
  std::vector<std::string> out;
  if (!envDir.empty()) out.push_back(AsFolder(envDir));
  if (!exeDir.empty()) {
    const std::string exe = AsFolder(exeDir);
    out.push_back(exe + "data/");
    out.push_back(exe + "../share/blockboat/");
  }
  if (!builtIn.empty()) out.push_back(AsFolder(builtIn));
  return out;
}

std::vector<std::string> DataFolders() {
  const char* env = std::getenv("BLOCKBOAT_DATA_DIR");
#ifdef BLOCKBOAT_FALLBACK_DATA_DIR
  constexpr std::string_view kFallback = BLOCKBOAT_FALLBACK_DATA_DIR;
#else
  constexpr std::string_view kFallback;
#endif
  // getenv gives null for an unset variable, and a string_view must not be built from null.
  return DataFolders(env ? env : "", ProgramFolder(), kFallback);
}

std::string FindDataFile(std::string_view name) {
  for (const std::string& dir : DataFolders()) {
    const std::string path = dir + std::string(name);
    std::error_code ec;
    // With the error code, a failed check counts as a miss instead of throwing. Normalising works
    // on the text alone: /opt/bin/../share/blockboat/x becomes /opt/share/blockboat/x.
    if (std::filesystem::is_regular_file(path, ec)) return std::filesystem::path(path).lexically_normal().string();
  }
  return {};
}

}  // namespace eng
