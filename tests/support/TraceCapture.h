#pragma once
// Reading back the trace a test writes, and a fresh empty screen to write it on.
#include <unistd.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

// A fresh empty screen.
inline eng::Scene& FreshScreen(const std::string& name = "AudioTestScreen") {
  if (!eng::FindScreen(name)) eng::RegisterScreen(name, [](eng::Scene&) {});
  return eng::E().LoadScreenNow(name);
}

// Trace lines written while it lives.
class TraceCapture {
 public:
  // One file per test process: ctest runs the tests of this program side by side.
  TraceCapture() : path_(std::string(::testing::TempDir()) + "trace-capture-" + std::to_string(::getpid()) + ".jsonl") {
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
