#pragma once
// Where log lines go once the application runs (trace, log files). Internal to the engine.
#include <string_view>

namespace eng {

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void OnLog(std::string_view line, bool error) = 0;
  // A ReportError line: by default an error line; a sink that shows errors
  // on standard error shows this one as "blockboat: LINE".
  virtual void OnReport(std::string_view line) { OnLog(line, true); }
};

// Installs the sink (nullptr: back to standard error).
void SetLogSink(LogSink* sink);

}  // namespace eng
