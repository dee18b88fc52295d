#pragma once
// Where log lines go once the application runs (trace, log files). Internal to the engine.
#include <string_view>

namespace eng {

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void OnLog(std::string_view line, bool error) = 0;
};

// Installs the sink (nullptr: back to standard error).
void SetLogSink(LogSink* sink);

}  // namespace eng
