#pragma once
// The game's read-only files (ads.json today), shipped beside the program or
// installed with it. Looked for in these folders, first hit wins:
//   1. $BLOCKBOAT_DATA_DIR
//   2. data/ beside the executable
//   3. ../share/blockboat/ from the executable's folder (an installed tree,
//      wherever its prefix has been moved)
//   4. the folder fixed at build time: the source tree's data/ (build
//      folders anywhere), or a package's installed data folder (found even
//      where the executable's own folder is unknown, as in a chroot without
//      /proc)
// The player's own files (settings, log) live in the data folder of
// Engine::dataDir instead.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The folders above in order, each ending in '/'; empty inputs are left out.
std::vector<std::string> DataFolders(std::string_view envDir, std::string_view exeDir, std::string_view builtIn);
// The same for this process.
std::vector<std::string> DataFolders();
// The first existing regular file `name` in DataFolders(), or "" when none.
std::string FindDataFile(std::string_view name);

}  // namespace eng
