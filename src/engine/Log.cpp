/*
 * Hands log lines to the one installed sink, or prints them to standard error while there is none.
 */
#include "engine/Log.h"

#include <cstdio>

#include "engine/LogSink.h"

namespace eng {

namespace {
// Not owned here: whoever installs a sink must replace or clear it before destroying it.
LogSink* gSink = nullptr;
}

void SetLogSink(LogSink* sink) { gSink = sink; }

void Log(std::string_view line) {
  if (gSink) {
    gSink->OnLog(line, false);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void LogError(std::string_view line) {
  if (gSink) {
    gSink->OnLog(line, true);
  } else {
    std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
  }
}

void ReportError(std::string_view line) {
  if (gSink) {
    gSink->OnReport(line);
  } else {
    std::fprintf(stderr, "blockboat: %.*s\n", static_cast<int>(line.size()), line.data());
  }
}

}  // namespace eng
