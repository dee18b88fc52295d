#pragma once
// The manual page, set in roff from the program's own usage text (what
// --help prints), so the two never tell different stories.
#include <string>
#include <string_view>

namespace manpage {

// A section-6 page: NAME, SYNOPSIS (the usage lines), OPTIONS (the option
// lines), and the game's files and environment. `usage` has the layout of
// eng::UsageText(): a "usage:" and an "options:" heading, each followed by
// indented "TERM  DESCRIPTION" lines, where a description may run on in a
// line indented to its column.
std::string FromUsage(std::string_view usage, std::string_view version);

}  // namespace manpage
