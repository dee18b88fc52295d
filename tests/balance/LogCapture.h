#pragma once
// Collects the game's log lines while a test runs.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/LogSink.h"

class LogCapture : public eng::LogSink {
 public:
  LogCapture() { eng::SetLogSink(this); }
  ~LogCapture() override { eng::SetLogSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void OnLog(std::string_view line, bool error) override {
    (error ? errors : lines).emplace_back(line);
  }

  // True when some error line holds every one of the given words.
  bool HasErrorWith(std::initializer_list<std::string_view> words) const {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
      return std::all_of(words.begin(), words.end(), [&](std::string_view word) {
        return line.find(word) != std::string::npos;
      });
    });
  }

  std::vector<std::string> lines;
  std::vector<std::string> errors;
};
