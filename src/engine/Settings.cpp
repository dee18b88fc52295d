#include "engine/Settings.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) {}

void SettingsStore::Load() {
  values_.clear();
  if (path_.empty()) return;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // no file yet: defaults
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  if (text.empty()) return;
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) {
    LogError("settings file " + path_ + " is damaged; starting from defaults");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.value().is_number_integer()) {
      const auto v = it.value().get<long long>();
      if (v >= INT32_MIN && v <= INT32_MAX) values_[it.key()] = static_cast<int>(v);
    }
  }
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::SetInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
  E().Trace("store", {{"key", std::string(key)}, {"value", value}});
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  E().Trace("store", {{"key", std::string(key)}, {"value", nullptr}});
}

void SettingsStore::DeleteAll() {
  values_.clear();
  E().Trace("store", {{"key", "*"}, {"value", nullptr}});
}

bool SettingsStore::Save() {
  if (path_.empty()) return false;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) j[k] = v;
  const std::string text = j.dump(2) + "\n";
  const std::string tmp = path_ + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    LogError("cannot write settings file " + tmp);
    return false;
  }
  const bool wrote = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  const bool flushed = std::fflush(f) == 0;
  const bool closed = std::fclose(f) == 0;
  if (!wrote || !flushed || !closed) {
    std::remove(tmp.c_str());
    LogError("cannot write settings file " + tmp);
    return false;
  }
  if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
    std::remove(tmp.c_str());
    LogError("cannot replace settings file " + path_);
    return false;
  }
  return true;
}

}  // namespace eng
