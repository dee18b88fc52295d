#pragma once
// Debug and error log of the game. Every line goes to the trace (when one is
// open) and to the log files in the data folder. Safe to call at any time,
// also before the application has started (lines then go to standard error).
#include <string>
#include <string_view>

namespace eng {

// One plain line of the debug log.
void Log(std::string_view line);
// One line of the error log (also written to the debug log's trace as "error").
void LogError(std::string_view line);
// One line of the error log that is also shown on standard error as
// "blockboat: LINE", with a trace open or not: for problems the player has to
// hear about, such as saved progress that cannot be read or kept.
void ReportError(std::string_view line);

}  // namespace eng
