#pragma once
// Collects the game's log while it lives: every line in `lines` (error lines
// too), the error lines also in `errors`.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/LogSink.h"

class LogLines : public eng::LogSink {
 public:
  LogLines() { eng::SetLogSink(this); }
  ~LogLines() override { eng::SetLogSink(nullptr); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  void OnLog(std::string_view line, bool error) override {
    lines.emplace_back(line);
    if (error) errors.emplace_back(line);
  }

  // Lines that are exactly `line`.
  int Count(std::string_view line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
  // Lines that begin with `start`.
  int CountStarting(std::string_view start) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }));
  }
  // Error lines that hold `word`.
  int ErrorsWith(std::string_view word) const {
    return static_cast<int>(std::count_if(errors.begin(), errors.end(),
                                          [&](const std::string& l) { return l.find(word) != std::string::npos; }));
  }
  // True when some error line holds every one of the given words.
  bool HasErrorWith(std::initializer_list<std::string_view> words) const {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
      return std::all_of(words.begin(), words.end(),
                         [&](std::string_view word) { return line.find(word) != std::string::npos; });
    });
  }
  // The error lines, one a line (for failure messages).
  std::string AllErrors() const {
    std::string s;
    for (const auto& l : errors) s += l + "\n";
    return s;
  }

  std::vector<std::string> lines, errors;
};
