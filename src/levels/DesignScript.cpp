/*
 * Exports a hand-made layout as catalogue statements and shows a stored scene for editing. A write
 * collects the active shapes, cleans their names and snaps them on the screen itself, splits them
 * by side, sorts each side lower first and appends three texts together. Names and positions are
 * changed before the texts are built, so the files agree with what the screen then shows. A read
 * leaves the shapes to the scene controller and reports the counts.
 */
#include "levels/DesignScript.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/FileGroup.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "levels/BlockType.h"
#include "levels/LevelCatalogueStatements.h"
#include "levels/SceneControllerScript.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";
// Every object whose name holds this is written out.
constexpr std::string_view SHAPE_MARK = "Shape";
constexpr float FULL_TURN = 360.0f;
constexpr eng::Color MESSAGE_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color WARNING_COLOR{1.0f, 0.55f, 0.35f, 1.0f};

// round(v) with halves going to the even integer, whatever the rounding mode.
float RoundHalfToEven(float v) {
  const float low = std::floor(v);
  const float rest = v - low;
  if (rest < 0.5f) return low;
  if (rest > 0.5f) return low + 1.0f;
  // A tie takes the even neighbour: 2.5 gives 2, 3.5 gives 4, and -5.5 gives -6, its floor being
  // even already.
  return std::fmod(low, 2.0f) == 0.0f ? low : low + 1.0f;
}

}  // namespace

DesignScript::DesignScript() = default;

void DesignScript::OnFirstFrame() { FindControllers(); }

void DesignScript::FindControllers() {
  Gcs = FindGameController(scene());
  Scs = FindSceneController(scene());
}

fs::path DesignScript::ExportFolder() {
  fs::path data(eng::E().dataDir());
  if (data.empty()) data = fs::current_path();
  // The ".." is folded as text, without asking the disk: "/game/data" becomes "/game/blockData".
  return (data / ".." / EXPORT_FOLDER).lexically_normal();
}

std::string DesignScript::CleanShapeName(std::string_view name) {
  std::string clean(name);
  // Each pass searches from the start again, so a name copied twice, "ShapeT2Pref(Clone)(Clone)",
  // loses both marks.
  for (std::size_t at; (at = clean.find(CLONE_SUFFIX)) != std::string::npos;) clean.erase(at, CLONE_SUFFIX.size());
  const std::size_t space = clean.find(' ');
  if (space != std::string::npos && space > 0) clean.erase(space);
  return clean;
}

float DesignScript::SnapToGrid(float value) {
  const float steps = 1.0f / SNAP_STEP;
  // Rounds in grid steps: 1.3 is 5.2 steps, goes to 5 and comes back as 1.25.
  return RoundHalfToEven(value * steps) / steps + 0.0f;  // + 0: no "-0.0f" in the text
}

float DesignScript::WrittenAngle(float degrees) {
  // fmod keeps the sign, so -90 stays -90 here and the next line makes it 270.
  float a = std::fmod(degrees, FULL_TURN);
  if (a < 0.0f) a += FULL_TURN;
  if (a >= FULL_TURN) a -= FULL_TURN;  // a tiny negative turn wraps to 360 in float
  return a + 0.0f;
}

int DesignScript::SortCompare(const eng::Object* a, const eng::Object* b) {
  const float ay = a->position().y, by = b->position().y;
  if (ay > by) return 1;
  if (ay < by) return -1;
  return 0;
}

void DesignScript::ShowMessage(std::string text, bool warning) {
  message = std::move(text);
  if (eng::Object* o = scene().Find(MESSAGE_TEXT_PATH))
    if (eng::UiText* t = o->text()) {
      t->SetText(message);
      t->SetColor(warning ? WARNING_COLOR : MESSAGE_COLOR);
    }
}

void DesignScript::OnClickWrite() {
  // Cleared first, so that lastWriteFailed speaks of this write and not of an earlier one.
  writeFailed = false;
  const fs::path folder = ExportFolder();

  std::vector<eng::Object*> shapes;
  for (eng::Object* o : scene().AllObjects())
    if (o->activeInHierarchy() && !o->destroyPending() && o->name().find(SHAPE_MARK) != std::string::npos)
      shapes.push_back(o);

  std::string originalText;
  for (eng::Object* o : shapes) {
    o->SetName(CleanShapeName(o->name()));
    const eng::Vec2 p = o->position();
    o->SetPosition({SnapToGrid(p.x), SnapToGrid(p.y)});
    originalText += o->name() + "\n";  // "\n" is the platform's line end
  }

  std::vector<eng::Object*> player, enemy;
  // The side is decided after snapping: a shape at x = 0.1 now stands at 0 and counts as the
  // player's.
  for (eng::Object* o : shapes) (o->position().x > 0.0f ? enemy : player).push_back(o);
  // Stable, so shapes at the same height keep the order they were found in.
  const auto lowerFirst = [](const eng::Object* a, const eng::Object* b) { return SortCompare(a, b) < 0; };
  std::stable_sort(player.begin(), player.end(), lowerFirst);
  std::stable_sort(enemy.begin(), enemy.end(), lowerFirst);

  std::string playerText = std::string(PLAYER_LIST_HEADER) + "\n" + std::string(PLAYER_DECLARATION);
  for (const eng::Object* o : player) {
    const eng::Vec2 p = o->position();
    playerText += PlayerShapeStatement(o->name(), p.x, p.y, WrittenAngle(o->localRotation())) + "\n";
    // The whole left side is stored as ORIGINAL; statements for the ADD and HELP lists have to be
    // retyped by hand.
    playerText += StoreStatement(BlockType::ORIGINAL) + "\n";
  }

  std::string enemyText = std::string(ENEMY_LIST_HEADER) + "\n";
  for (const eng::Object* o : enemy) {
    const eng::Vec2 p = o->position();
    enemyText += EnemyShapeStatement(o->name(), p.x, p.y, WrittenAngle(o->localRotation())) + "\n";
    enemyText += StoreStatement(BlockType::ENEMY) + "\n";
  }

  const auto appending = [](std::string text) {
    return [text = std::move(text)](const std::string& old) { return eng::AppendedOnNewLine(old, text); };
  };
  std::string reason;
  // Each file's new text is computed from its old one, and the three go in one call so that they
  // stay in step.
  if (!eng::RewriteTogether({{folder / ORIGINAL_FILE, appending(std::move(originalText))},
                             {folder / PLAYER_FILE, appending(std::move(playerText))},
                             {folder / ENEMY_FILE, appending(std::move(enemyText))}},
                            reason)) {
    eng::LogError("layout export: " + reason + "; nothing was appended");
    ShowMessage("Not written: " + reason, true);
    writeFailed = true;
    return;
  }

  eng::Log("layout export: " + std::to_string(player.size()) + " player and " + std::to_string(enemy.size()) +
           " enemy shapes appended in " + folder.string());
  ShowMessage("Written " + std::to_string(player.size()) + " player + " + std::to_string(enemy.size()) +
              " enemy shapes to " + folder.string());
}

void DesignScript::OnClickRead() {
  // A click may come before the first frame has looked the controllers up.
  if (Scs == nullptr) FindControllers();
  if (Scs == nullptr) return;
  Scs->RemakeDesignShape(readSceneNuber);
  const LevelCatalogue& catalogue = Scs->GetAllScene();
  ShowMessage("Scene " + std::to_string(readSceneNuber) +
              " read: " + std::to_string(catalogue.CountShapes(readSceneNuber, BlockType::ORIGINAL)) + " player + " +
              std::to_string(catalogue.CountShapes(readSceneNuber, BlockType::ENEMY)) + " enemy shapes");
}
