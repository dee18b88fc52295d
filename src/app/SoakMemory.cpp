#include "app/SoakMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#include <nlohmann/json.hpp>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps its own heap (glibc's figures stay empty).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace balance {

long HeapKiB() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__EMSCRIPTEN__)
  // The browser build's C library has only the older call, with int fields.
  const struct mallinfo m = mallinfo();
  return static_cast<long>((static_cast<size_t>(m.uordblks) + static_cast<size_t>(m.hblkhd)) / 1024);
#else
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
#endif
}

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long total = 0, resident = 0;
  if (!(statm >> total >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void AddMemoryFigures(nlohmann::json& event) {
  event["rss"] = ResidentKiB();
  event["heap"] = HeapKiB();
}

}  // namespace balance
