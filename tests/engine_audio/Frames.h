#pragma once
// Test helpers: running frames the way the game loop does, reading back the
// trace, collecting log lines.
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/LogSink.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Ui.h"

namespace audiotest {

// One frame of the game loop (headless timing).
inline void Step(int frames = 1) {
  eng::Engine& e = eng::E();
  for (int i = 0; i < frames; ++i) {
    e.BeginFrame(eng::kFixedStep);
    e.input().BeginFrame();
    eng::Scene& scene = e.scene();
    eng::RoutePointerEvents(scene, e.input());
    scene.RunFrame(eng::kFixedStep);
    e.ApplyPendingScreen();
  }
}

// A fresh empty screen.
inline eng::Scene& FreshScreen(const std::string& name = "AudioTestScreen") {
  if (!eng::FindScreen(name)) eng::RegisterScreen(name, [](eng::Scene&) {});
  return eng::E().LoadScreenNow(name);
}

// Trace lines written while it lives.
class TraceCapture {
 public:
  // One file per test process: ctest runs the tests of this program side by side.
  TraceCapture()
      : path_(std::string(::testing::TempDir()) + "engine_audio_trace-" + std::to_string(::getpid()) + ".jsonl") {
    eng::E().OpenTrace(path_);
  }
  ~TraceCapture() { eng::E().OpenTrace("/dev/null"); }
  // Every event of that name so far, in order.
  std::vector<nlohmann::json> Events(std::string_view name) {
    eng::E().OpenTrace("/dev/null");  // flushes and closes the file
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (!j.is_discarded()) seen_.push_back(j);
    }
    in.close();
    eng::E().OpenTrace(path_);  // starts the file afresh
    std::vector<nlohmann::json> out;
    for (const auto& j : seen_)
      if (j.value("event", "") == name) out.push_back(j);
    return out;
  }

 private:
  std::string path_;
  std::vector<nlohmann::json> seen_;
};

class LogLines : public eng::LogSink {
 public:
  LogLines() { eng::SetLogSink(this); }
  ~LogLines() override { eng::SetLogSink(nullptr); }
  void OnLog(std::string_view line, bool error) override { (error ? errors : lines).emplace_back(line); }
  int ErrorsWith(std::string_view word) const {
    int n = 0;
    for (const auto& e : errors) n += e.find(word) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines, errors;
};

}  // namespace audiotest
