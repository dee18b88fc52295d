// The design screen as the level designer uses it: the palette, dragging
// shapes with the mouse, turning and deleting them, the scene number and the
// read and write buttons, and `blockboat design` from the command line.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "levels/LevelCatalogue.h"
#include "shapes/ShapeLayouts.h"
#include "shapes/ShapeScript.h"
#include "support/DesignFixture.h"

namespace {

// Works the design screen through mouse, key and button input and checks the editor's shapes,
// selection and scene number. The helpers turn world positions into screen pixels, feed the input
// and run a frame after each step, so the screen sees a press, a move and a release one after
// another. Points to grab come from the palette cells and from the blocks of built shapes. The
// DesignCommand tests run the whole program instead, and judge it by exit status, messages, trace
// and written files.
class DesignScreen : public DesignFixture {
 protected:
  eng::Vec2 Pixels(eng::Vec2 world) { return scene().camera().WorldToScreen(world); }
  void Press(eng::Vec2 world) {
    eng::E().input().MouseMove(Pixels(world));
    eng::E().input().MouseDown(Pixels(world));
    RunFrames(1);
  }
  void MoveTo(eng::Vec2 world) {
    eng::E().input().MouseMove(Pixels(world));
    RunFrames(1);
  }
  void Release(eng::Vec2 world) {
    eng::E().input().MouseMove(Pixels(world));
    eng::E().input().MouseUp(Pixels(world));
    RunFrames(1);
  }
  // Takes four frames: press, halfway, target and release. The stop halfway gives the screen a
  // real movement to follow rather than a single jump.
  void Drag(eng::Vec2 from, eng::Vec2 to) {
    Press(from);
    MoveTo((from + to) * 0.5f);
    MoveTo(to);
    Release(to);
  }
  // The pointer moves first because keys act on the shape beneath it. The key goes up after the
  // frame, so calling this twice with the same key counts as two presses.
  void Key(eng::Key k, eng::Vec2 pointer) {
    eng::E().input().MouseMove(Pixels(pointer));
    eng::E().input().KeyDown(k);
    RunFrames(1);
    eng::E().input().KeyUp(k);
  }
  void Click(const char* path) {
    eng::UiButton* b = eng::FindButton(scene(), path);
    // A failed ASSERT leaves only this helper; the calling test goes on with the button not
    // pressed.
    ASSERT_NE(b, nullptr) << path;
    Press(b->object().position());
    Release(b->object().position());
  }
  eng::Vec2 CellOf(const std::string& templateName) {
    for (const auto& cell : editor->palette())
      if (cell.templateName == templateName) return cell.centre;
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and the
    // world origin returned.
    ADD_FAILURE() << "no palette cell for " << templateName;
    return {};
  }
  // A point on the first block of a built shape.
  eng::Vec2 OnBlock(eng::Object* shape) {
    // Aims at a block rather than at the shape's origin, which need not be covered by one. The
    // children exist only once the shape is built, so tests run a frame after dropping a shape
    // before they ask for this point.
    for (eng::Object* child : shape->children())
      if (child->sprite()) return child->position();
    return shape->position();
  }
};

TEST_F(DesignScreen, PaletteHoldsEveryTemplateOfTheCatalogueFamilies) {
  LevelCatalogue catalogue;
  catalogue.MakeAllScene();
  std::set<char> families;
  for (int sc = 0; sc <= catalogue.GetLastSceneNumber(); ++sc)
    for (int type = 0; type < BLOCK_TYPE_COUNT; ++type)
      for (int i = 0; i < LevelCatalogue::MAX_ENEMY; ++i)
        if (const ShapeInfoClass* e = catalogue.GetShapeInfo(sc, type, i)) families.insert(e->shape[5]);
  // The family is the letter at index 5, right after "Shape": 'T' for ShapeT1Pref.
  EXPECT_EQ(families, (std::set<char>{'B', 'H', 'I', 'J', 'L', 'O', 'T', 'X', 'Z'}));

  std::set<std::string> offered;
  for (const auto& cell : editor->palette()) offered.insert(cell.templateName);
  // Both counts are 0 or 1, so this catches a template missing from the palette as well as one
  // offered from a family that the catalogue doesn't use.
  for (std::string_view name : shapes::AllShapeTemplateNames())
    EXPECT_EQ(offered.count(std::string(name)), families.count(name[5])) << name;
  // Every tile shows its shape, built, and none of them counts as a design shape.
  for (const auto& cell : editor->palette()) {
    // The tile's name takes the family and number from the template: ShapeT1Pref gives "T1" and so
    // "PaletteT1".
    eng::Object* tile = scene().FindByName("Palette" + cell.templateName.substr(5, 2));
    ASSERT_NE(tile, nullptr) << cell.templateName;
    EXPECT_FALSE(tile->children().empty()) << cell.templateName;
  }
  EXPECT_TRUE(editor->Shapes().empty());
}

TEST_F(DesignScreen, DragFromThePaletteThenMoveTurnAndDelete) {
  Drag(CellOf("ShapeT1Pref"), {-3.1f, 0.4f});
  ASSERT_EQ(editor->Shapes().size(), 1u);
  eng::Object* shape = editor->Shapes()[0];
  EXPECT_EQ(shape->name(), "ShapeT1Pref(Clone)");
  EXPECT_EQ(shape->position(), eng::Vec2(-3.0f, 0.5f));  // on the grid the export writes
  EXPECT_EQ(editor->selected(), shape);
  RunFrames(1);
  ASSERT_FALSE(shape->children().empty());  // built as a design shape
  EXPECT_FALSE(shape->Get<ShapeScript>()->DESIGN_TEST);

  // Over to the enemy half: it shows mirrored there.
  const eng::Vec2 grab = OnBlock(shape);
  // The shape keeps its distance from the pointer while it is dragged. From (-3.0, 0.5) a move by
  // (6.0, -0.5) therefore puts its origin at (3.0, 0.0), wherever on the shape it was grabbed.
  const eng::Vec2 offset = shape->position() - grab;
  Drag(grab, grab + eng::Vec2{6.0f, -0.5f});
  const eng::Vec2 target = grab + eng::Vec2{6.0f, -0.5f} + offset;
  EXPECT_EQ(shape->position(), eng::Vec2(DesignScript::SnapToGrid(target.x), DesignScript::SnapToGrid(target.y)));
  EXPECT_GT(shape->position().x, 0.0f);
  RunFrames(1);
  EXPECT_LT(shape->localScale().x, 0.0f);

  // Keys act on the shape under the pointer.
  const eng::Vec2 on = OnBlock(shape);
  Key(eng::Key::Q, on);
  EXPECT_EQ(shape->localRotation(), 90.0f);
  // The point is looked up again before each key, since turning moves the blocks. Angles stay in
  // the range from 0 up: 90 - 90 - 90 reads as 270, not -90.
  Key(eng::Key::E, OnBlock(shape));
  Key(eng::Key::E, OnBlock(shape));
  EXPECT_EQ(shape->localRotation(), 270.0f);
  Key(eng::Key::Delete, OnBlock(shape));
  EXPECT_TRUE(editor->Shapes().empty());
}

TEST_F(DesignScreen, DroppingBackOnThePaletteThrowsTheShapeAway) {
  // Dropping on any palette cell discards the shape, not just on its own cell. The first drag
  // never leaves the palette; the later one brings back a shape already placed.
  Drag(CellOf("ShapeO1Pref"), CellOf("ShapeZ2Pref"));
  RunFrames(1);
  EXPECT_TRUE(editor->Shapes().empty());
  Drag(CellOf("ShapeO1Pref"), {-4.0f, 0.0f});
  ASSERT_EQ(editor->Shapes().size(), 1u);
  RunFrames(1);
  eng::Object* shape = editor->Shapes()[0];
  Drag(OnBlock(shape), CellOf("ShapeT3Pref"));
  RunFrames(1);
  EXPECT_TRUE(editor->Shapes().empty());
}

TEST_F(DesignScreen, ButtonsTurnAndDeleteTheSelectedShape) {
  Drag(CellOf("ShapeL2Pref"), {-2.0f, 1.0f});
  RunFrames(1);
  // Dropping a shape selects it, so no extra click is needed before the buttons, which act on the
  // selection and not on the shape under the pointer.
  eng::Object* shape = editor->selected();
  ASSERT_NE(shape, nullptr);
  Click("Canvas/TurnLeftButton");
  EXPECT_EQ(shape->localRotation(), 90.0f);
  EXPECT_EQ(editor->selected(), shape);  // pressing a button keeps the selection
  Click("Canvas/TurnRightButton");
  Click("Canvas/TurnRightButton");
  EXPECT_EQ(shape->localRotation(), 270.0f);
  Click("Canvas/DeleteButton");
  RunFrames(1);
  EXPECT_TRUE(editor->Shapes().empty());
  // The selection has to be cleared along with the shape, or it would still point at a deleted
  // object.
  EXPECT_EQ(editor->selected(), nullptr);
}

TEST_F(DesignScreen, SceneNumberByKeysAndButtonsStaysWithinTheCatalogue) {
  EXPECT_EQ(design->readSceneNuber, 0);
  Key(eng::Key::Minus, {});
  EXPECT_EQ(design->readSceneNuber, 0);
  Key(eng::Key::Plus, {});
  Click("Canvas/ScenePlusButton");
  EXPECT_EQ(design->readSceneNuber, 2);
  Click("Canvas/SceneMinusButton");
  EXPECT_EQ(design->readSceneNuber, 1);
  // The 1 on display came from a button, so the digit 2 starts a new number instead of making 12;
  // the 5 then extends it to 25.
  Key(eng::Key::Num2, {});
  Key(eng::Key::Num5, {});
  EXPECT_EQ(design->readSceneNuber, 25);
  EXPECT_EQ(scene().Find("Canvas/SceneField/SceneNumber")->text()->text(), "25");
  Click("Canvas/ScenePlusButton");  // 25 is the catalogue's last scene
  EXPECT_EQ(design->readSceneNuber, LevelCatalogue::LAST_SCENE_NUMBER);
  Key(eng::Key::Num7, {});  // 257 is no scene: a new number starts
  EXPECT_EQ(design->readSceneNuber, 7);
  RunFrames(120);
  Key(eng::Key::Num2, {});  // typed long after the last digit
  Key(eng::Key::Num9, {});  // 29: past the last scene, a new number starts
  EXPECT_EQ(design->readSceneNuber, 9);
  // A number set directly is clamped to the last scene, unlike typed digits, which start over when
  // they run past it.
  editor->SetSceneNumber(99);
  EXPECT_EQ(design->readSceneNuber, LevelCatalogue::LAST_SCENE_NUMBER);
}

TEST_F(DesignScreen, ReadButtonReplacesWhatIsOnTheScreen) {
  Drag(CellOf("ShapeH1Pref"), {-2.0f, 1.0f});
  editor->SetSceneNumber(2);
  Click("Canvas/ReadButton");
  // Reading is spread over several frames, so the shapes are counted only after a wait.
  RunFrames(35);
  LevelCatalogue catalogue;
  catalogue.MakeAllScene();
  // Reading brings in the own and enemy shapes only; add and help shapes are not part of the
  // expected count.
  const int expected = catalogue.CountShapes(2, BlockType::ORIGINAL) + catalogue.CountShapes(2, BlockType::ENEMY);
  const std::vector<eng::Object*> shapes = editor->Shapes();
  EXPECT_EQ(static_cast<int>(shapes.size()), expected);
  // This proves that the earlier shape is gone only as long as scene 2 has no ShapeH1Pref among
  // its own or enemy shapes.
  EXPECT_TRUE(
      std::none_of(shapes.begin(), shapes.end(), [](eng::Object* o) { return o->name() == "ShapeH1Pref(Clone)"; }));
  EXPECT_NE(design->lastMessage().find("Scene 2"), std::string::npos) << design->lastMessage();
}

class DesignScreenWithSceneOption : public DesignScreen {
 protected:
  void SetUp() override {
    // Must be set before the base SetUp, which opens the screen with it.
    sceneOption = 12;
    DesignScreen::SetUp();
  }
  void TearDown() override {
    DesignScreen::TearDown();
    // The options belong to the engine and outlive the fixture, so a scene left here would carry
    // over into later tests.
    eng::E().mutableOptions().scene.reset();
  }
};

TEST_F(DesignScreenWithSceneOption, CommandLineSceneIsTheOneToRead) {
  EXPECT_EQ(design->readSceneNuber, 12);
  EXPECT_EQ(scene().Find("Canvas/SceneField/SceneNumber")->text()->text(), "12");
}

TEST(DesignCommand, SceneNumbersOutsideTheCatalogueAreRefused) {
  const std::string root = MakeTempDir("design-scene");
  // 26 is the first number past the end, and 2147483648 no longer fits a 32-bit int, so it must be
  // refused rather than wrapped into range.
  for (const char* number : {"26", "39", "40", "2147483647", "2147483648", "-1"}) {
    SCOPED_TRACE(number);
    const ProgramResult r =
        RunBlockboat({"design", "--headless", "--scene", number, "--frames", "1", "--data-dir", root + "/data"});
    EXPECT_EQ(r.status, 2);
    // One newline means a single line of error text; the next check wants it to begin with the
    // option and the number exactly as typed.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("blockboat: --scene: \"" + std::string(number) + "\"", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("from 0 to 25"), std::string::npos) << r.err;
  }
  // The last valid number runs with the same arguments, which shows that the refusals above come
  // from the number alone.
  const ProgramResult last =
      RunBlockboat({"design", "--headless", "--scene", "25", "--frames", "1", "--data-dir", root + "/data"});
  EXPECT_EQ(last.status, 0) << last.err;
  std::filesystem::remove_all(root);
}

TEST(DesignCommand, ReadsAndWritesFromAScript) {
  const std::string root = MakeTempDir("design-run");
  // The export goes to blockData beside the data directory, not inside it, and the folder is made
  // before the program starts.
  std::filesystem::create_directories(root + "/blockData");
  const std::string script = root + "/script.txt";
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before the program reads it. Writing waits until frame 40 to give the shapes read on frame 1
  // time to appear.
  std::ofstream(script) << "1 click Canvas/ReadButton\n40 click Canvas/WriteButton\n";
  const ProgramResult r = RunBlockboat({"design", "--headless", "--scene", "3", "--script", script, "--frames", "42",
                                        "--data-dir", root + "/data", "--trace", "-"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::ifstream enemy(root + "/blockData/blockDataEnemy.txt");
  std::string first;
  std::getline(enemy, first);
  EXPECT_EQ(first, "bn = 0;");
  int statements = 0;
  // The header was already consumed above. Each shape has one line starting with "sic = ", and the
  // comparison adds 1 for it and 0 for its store line.
  for (std::string line; std::getline(enemy, line);) statements += line.rfind("sic = ", 0) == 0;
  LevelCatalogue catalogue;
  catalogue.MakeAllScene();
  EXPECT_EQ(statements, catalogue.CountShapes(3, BlockType::ENEMY));
  bool screen = false;
  for (const nlohmann::json& e : ParseTrace(r.out))
    if (e["event"] == "screen" && e["value"] == "DesignScene") screen = true;
  EXPECT_TRUE(screen);
  std::filesystem::remove_all(root);
}

}  // namespace
