#pragma once
// Runs the game binary from tests and captures what it prints.
#include <string>
#include <vector>

struct ProgramResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs BLOCKBOAT_EXE with the arguments (no shell involved).
ProgramResult RunBlockboat(const std::vector<std::string>& args);

// A fresh empty folder under the system's temporary folder.
std::string MakeTempDir(const std::string& tag);

// The options of a test's run of the game: headless, muted, in English, on a
// fresh data folder made by MakeTempDir(tag).
#include "engine/Engine.h"
inline eng::Options TestRunOptions(const std::string& tag) {
  eng::Options o;
  o.headless = true;
  o.mute = true;
  o.lang = "en";
  o.dataDir = MakeTempDir(tag);
  return o;
}

// Every line of text that parses as a JSON object, as parsed values.
#include <nlohmann/json.hpp>
std::vector<nlohmann::json> ParseTrace(const std::string& text);
