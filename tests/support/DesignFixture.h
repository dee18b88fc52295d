#pragma once
// The design screen as the level designer opens it, with a data folder whose
// parent holds the export folder "blockData", and helpers to read what a
// write appended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Registry.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "levels/DesignScript.h"
#include "screens/DesignScreen.h"
#include "support/Frames.h"
#include "support/LogLines.h"
#include "support/RunProgram.h"

class DesignFixture : public ::testing::Test {
 protected:
  static constexpr float DT = 1.0f / 60.0f;

  void SetUp() override {
    root = MakeTempDir("design");
    exportDir = std::filesystem::path(root) / "blockData";
    std::filesystem::create_directories(exportDir);
    eng::Options o;
    o.headless = true;
    o.mute = true;
    o.lang = "en";
    o.design = true;
    o.dataDir = root + "/data/";
    o.scene = sceneOption;
    eng::E().Configure(o);
    log.emplace();
    RegisterGame();
    RegisterDesignScreen();
    eng::E().LoadScreenNow("DesignScene");
    RunFrames(1);
    eng::Object* tool = scene().FindByName("DesignController");
    ASSERT_NE(tool, nullptr);
    design = tool->Get<DesignScript>();
    editor = tool->Get<DesignEditorScript>();
    ASSERT_NE(design, nullptr);
    ASSERT_NE(editor, nullptr);
  }

  void TearDown() override {
    log.reset();
    std::filesystem::remove_all(root);
  }

  // Reads a scene as the read button does and waits until its shapes are turned.
  void ReadScene(int n) {
    editor->SetSceneNumber(n);
    editor->ReadScene();
    RunFrames(35);
  }

  // The whole text of one of the three files ("" when it doesn't exist).
  std::string FileText(const char* name) const {
    std::ifstream in(exportDir / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  void RemoveFiles() const {
    for (const char* name : {DesignScript::ORIGINAL_FILE, DesignScript::PLAYER_FILE, DesignScript::ENEMY_FILE})
      std::filesystem::remove(exportDir / name);
  }

  // A stand-in for a shape: only its name and place matter to the export.
  eng::Object& Put(const std::string& name, eng::Vec2 at, float angle = 0.0f) {
    eng::Object& o = scene().CreateObject(name);
    o.SetPosition(at);
    o.SetLocalRotation(angle);
    return o;
  }

  eng::Scene& scene() { return eng::E().scene(); }

  std::optional<int> sceneOption;
  std::string root;
  std::filesystem::path exportDir;
  std::optional<LogLines> log;  // from the screen's load on
  DesignScript* design = nullptr;
  DesignEditorScript* editor = nullptr;
};
