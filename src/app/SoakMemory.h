#pragma once
// The memory figures of the soak (`blockboat balance --play`): measured in the
// game's own process, written into the built-in player's "baseline" and
// "rebuild" events, read back from the trace by the soak's report.
#include <nlohmann/json_fwd.hpp>

namespace balance {

// Resident memory of this process in KiB (0 where it cannot be read).
long ResidentKiB();
// The memory the heap hands out now, KiB (what the game holds: a sanitizer's
// or the allocator's own reserves are not counted).
long HeapKiB();
// Adds "rss" and "heap" (KiB) to an event.
void AddMemoryFigures(nlohmann::json& event);

}  // namespace balance
