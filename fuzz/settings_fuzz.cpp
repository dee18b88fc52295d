// Feeds any bytes to the settings reader. It must never crash, every value it
// gives must lie within its key's bounds, a damaged file must give nothing,
// and what a save would write must read back as the same store.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/LogSink.h"
#include "engine/Settings.h"

namespace {

// The reader reports every bad value; the fuzzer needs no such lines.
struct QuietLog : eng::LogSink {
  void OnLog(std::string_view, bool) override {}
};

void Bound(eng::SettingsStore& s) {
  s.SetRange("LEVEL", 0, 26);
  s.SetRange("COIN", 0, INT_MAX);
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QuietLog quiet;
  eng::SetLogSink(&quiet);
  eng::SettingsStore s;
  Bound(s);
  const char* damage = s.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (s.HasKey("LEVEL")) Check(s.GetInt("LEVEL") >= 0 && s.GetInt("LEVEL") <= 26);
  if (s.HasKey("COIN")) Check(s.GetInt("COIN") >= 0);
  const std::string written = s.Text();
  if (damage) Check(written == "{}\n");
  eng::SettingsStore again;
  Bound(again);
  Check(again.LoadText(written) == nullptr);
  Check(again.Text() == written);
  for (const char* key : {"LEVEL", "COIN", "SOUND"}) {
    Check(again.HasKey(key) == s.HasKey(key));
    Check(again.GetInt(key, -1) == s.GetInt(key, -1));
  }
  return 0;
}
