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

// Every line of text that parses as a JSON object, as parsed values.
#include <nlohmann/json.hpp>
std::vector<nlohmann::json> ParseTrace(const std::string& text);
