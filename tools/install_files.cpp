// Makes the files an installed game carries besides the program, at build
// time, from the game's own code:
//   blockboat_install_files icon SIZE FILE.png   the desktop icon, SIZE pixels square
//   blockboat_install_files manpage FILE.6       the manual page, from the --help text
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "app/ManPage.h"
#include "engine/App.h"
#include "engine/assets/Art.h"

namespace {

int Usage() {
  std::fputs("usage: blockboat_install_files icon SIZE FILE.png | manpage FILE\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "";
  if (what == "icon" && argc == 4) {
    const std::string_view sizeText = argv[2];
    int size = 0;
    const auto r = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    const auto icon =
        r.ec == std::errc() && r.ptr == sizeText.data() + sizeText.size() ? eng::assets::DrawIcon(size) : std::nullopt;
    if (!icon) {
      std::fprintf(stderr, "blockboat_install_files: no icon of size %s\n", argv[2]);
      return 2;
    }
    if (!eng::assets::SavePng(*icon, argv[3])) {
      std::fprintf(stderr, "blockboat_install_files: cannot write %s\n", argv[3]);
      return 1;
    }
    return 0;
  }
  if (what == "manpage" && argc == 3) {
    std::ofstream out(argv[2], std::ios::binary);
    out << manpage::FromUsage(eng::UsageText(), BLOCKBOAT_VERSION);
    if (!out.flush()) {
      std::fprintf(stderr, "blockboat_install_files: cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  return Usage();
}
