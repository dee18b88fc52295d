/*
 * Builds a roff manual page out of the program's plain usage text. Sections cuts the text at its
 * heading lines, Read turns the lines under each heading into pairs of term and description, and
 * FromUsage writes them out between a fixed head and tail. Text stays unescaped until FromUsage
 * passes it through Escape, so the column arithmetic works on the lines as typed. Nothing is kept
 * between calls.
 */
#include "app/ManPage.h"

#include <cctype>
#include <map>
#include <vector>

namespace manpage {

namespace {

struct Entry {
  std::string term, text;
};

struct Section {
  std::string heading;
  std::vector<Entry> entries;
};

// Roff-safe text: backslashes escaped, a leading dot or quote made literal.
std::string Escape(std::string_view s, bool minus) {
  std::string out;
  for (char ch : s) {
    if (ch == '\\')
      out += "\\e";
    else if (ch == '-' && minus)
      out += "\\-";
    else
      out += ch;
  }
  // Roff reads a line that starts with a dot or a quote as a request, so the zero-width \& goes in
  // front. Only the first character is tested, so s must be a single line.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string Trim(std::string_view s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

// Where the description starts in a line: after the first gap of two or more
// spaces past the term, or npos.
size_t GapColumn(std::string_view line) {
  // For "  --level N  start" the term starts at 2, the gap at 11, and the result is 13. A blank
  // line gives npos, as a find from npos finds nothing.
  const size_t start = line.find_first_not_of(' ');
  const size_t gap = line.find("  ", start);
  if (gap == std::string_view::npos) return gap;
  return line.find_first_not_of(' ', gap);
}

// The column most of a section's descriptions start at.
size_t UsualColumn(const std::vector<std::string_view>& lines) {
  std::map<size_t, int> seen;
  for (std::string_view l : lines)
    if (size_t c = GapColumn(l); c != std::string_view::npos && l.find_first_not_of(' ') < c) ++seen[c];
  size_t best = std::string_view::npos;
  int most = 0;
  // The map runs in ascending order and only a higher count replaces the best, so a tie goes to
  // the leftmost column.
  for (auto [col, n] : seen)
    if (n > most) best = col, most = n;
  return best;
}

Section Read(const std::string& heading, const std::vector<std::string_view>& lines) {
  Section s{heading, {}};
  const size_t usual = UsualColumn(lines);
  for (std::string_view l : lines) {
    const size_t indent = l.find_first_not_of(' ');
    if (indent == std::string_view::npos) continue;
    // A line indented to the usual column or beyond continues the description above it; with no
    // entry yet it is read as a term.
    if (usual != std::string_view::npos && indent >= usual && !s.entries.empty()) {
      std::string& text = s.entries.back().text;
      text += (text.empty() ? "" : " ") + Trim(l);
      continue;
    }
    // A column has at least one term character and two spaces before it, so usual - 1 below cannot
    // wrap around.
    size_t col = GapColumn(l);
    // A term as wide as its column leaves one space before the description.
    if (col == std::string_view::npos && usual != std::string_view::npos && l.size() > usual && l[usual - 1] == ' ')
      col = usual;
    if (col == std::string_view::npos)
      s.entries.push_back({Trim(l), ""});
    else
      s.entries.push_back({Trim(l.substr(0, col)), Trim(l.substr(col))});
  }
  return s;
}

std::vector<Section> Sections(std::string_view usage) {
  std::vector<Section> out;
  std::string heading;
  std::vector<std::string_view> lines;
  auto close = [&] {
    // Lines ahead of the first heading have no section and are dropped here.
    if (!heading.empty()) out.push_back(Read(heading, lines));
    lines.clear();
  };
  size_t pos = 0;
  while (pos < usage.size()) {
    size_t nl = usage.find('\n', pos);
    if (nl == std::string_view::npos) nl = usage.size();
    const std::string_view line = usage.substr(pos, nl - pos);
    pos = nl + 1;
    if (!line.empty() && line[0] != ' ' && line.back() == ':') {
      close();
      heading = std::string(line.substr(0, line.size() - 1));
    } else {
      lines.push_back(line);
    }
  }
  close();
  return out;
}

}  // namespace

std::string FromUsage(std::string_view usage, std::string_view version) {
  std::string out;
  out += ".TH BLOCKBOAT 6 \"\" \"blockboat " + Escape(version, false) + "\" \"Games\"\n";
  out += ".SH NAME\nblockboat \\- build a boat from falling blocks and send it into battle\n";
  for (const Section& s : Sections(usage)) {
    std::string title = s.heading == "usage" ? "SYNOPSIS" : Escape(s.heading, false);
    // toupper is undefined for most negative values, hence the cast to unsigned char.
    for (char& ch : title) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    out += ".SH " + title + "\n";
    for (const Entry& e : s.entries) {
      out += ".TP\n\\fB" + Escape(e.term, true) + "\\fR\n";
      if (!e.text.empty()) out += Escape(e.text, false) + "\n";
    }
  }
  // Goes out without Escape, so edits here must already be valid roff, as in \-\-data\-dir.
  out += R"(.SH DESCRIPTION
Build a boat on the left of the screen from falling shapes of square blocks,
facing an enemy boat on the right.
Every block that carries a weapon fires it once the battle starts;
aim the engine's shell with the mouse or a touch.
The first engine to die loses; a win takes you to the next level.
.SH ENVIRONMENT
.TP
.B BLOCKBOAT_DATA_DIR
a folder looked at first for the game's own files (ads.json); then come
data/ beside the program and ../share/blockboat/ from the program's folder.
.SH FILES
.TP
.I ~/.local/share/blockboat/blockboat/
the settings store settings.json, log.txt and error.txt, unless \-\-data\-dir is given.
)";
  return out;
}

}  // namespace manpage
