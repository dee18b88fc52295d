#pragma once
// Rewriting a few text files together, so that a failure part way leaves
// every one of them as it was.
//
// Each file's new text is built in memory from its old text, written to a
// temporary file of its own beside it (created exclusively under a unique
// name, never through a link, flushed to the disk), and only when every
// temporary is complete are they renamed over their files, one after the
// other, and the folders flushed. A file that is a symbolic link keeps its
// link: the file it points to is the one replaced. Renaming a group can't be
// atomic as a whole; should a rename fail after others succeeded, the files
// already replaced get their old text back the same way.
//
// Before anything is written every file is checked as its owner would meet
// it: its folder must exist and be writable, the file must be absent or a
// regular file that is readable and writable. A missing write permission
// counts even where the process could write anyway (as the superuser does).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct FileEdit {
  std::filesystem::path path;
  // From the file's old text ("" when the file does not exist yet) to its
  // new text. Runs once, after every file has been checked and read.
  std::function<std::string(const std::string& old)> change;
};

// Rewrites every file of the group, or none. On failure returns false and
// sets `error` to the reason in words, naming the file or folder at fault;
// the files are then as they were and no temporary is left behind.
bool RewriteTogether(const std::vector<FileEdit>& edits, std::string& error);

// `old` with `text` added at its end, on a line of its own: a line end goes
// first when `old` holds text that does not end in one.
std::string AppendedOnNewLine(const std::string& old, const std::string& text);

// The file a path finally names, its links followed (relative ones from the
// link's own folder); none, and the reason in `error`, when a link cannot be
// read or they go round.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path p, std::string& error);

// Writes all of `data` to `fd`, through interrupted writes; false on a failed one.
bool WriteAll(int fd, const char* data, std::size_t size);

}  // namespace eng
