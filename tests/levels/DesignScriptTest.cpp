// The layout export tool: what a write appends to the three files, the rules
// it applies to the shapes on the screen, and reading catalogue scenes back
// out unchanged.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "levels/LevelCatalogue.h"
#include "levels/LevelCatalogueStatements.h"
#include "levels/SceneControllerScript.h"
#include "support/DesignFixture.h"

namespace {

using Design = DesignFixture;

constexpr const char* ORIGINAL = DesignScript::ORIGINAL_FILE;
constexpr const char* PLAYER = DesignScript::PLAYER_FILE;
constexpr const char* ENEMY = DesignScript::ENEMY_FILE;

TEST(DesignRules, NamesGridAndTurns) {
  struct NameCase {
    const char* name;
    const char* clean;
  };
  for (const NameCase& c :
       {NameCase{"ShapeT2Pref(Clone)", "ShapeT2Pref"}, NameCase{"ShapeT2Pref(Clone)(Clone)", "ShapeT2Pref"},
        NameCase{"ShapeO1Pref (1)", "ShapeO1Pref"}, NameCase{"ShapeZ3Pref(Clone) (2)", "ShapeZ3Pref"},
        NameCase{" ShapeL1Pref (3)", " ShapeL1Pref (3)"},  // a leading space cuts nothing
        NameCase{"ShapeI1Pref", "ShapeI1Pref"}})
    EXPECT_EQ(DesignScript::CleanShapeName(c.name), c.clean) << c.name;

  struct SnapCase {
    float value, snapped;
  };
  for (const SnapCase& c : {SnapCase{0.1f, 0.0f}, SnapCase{0.125f, 0.0f}, SnapCase{0.13f, 0.25f},
                            SnapCase{-4.125f, -4.0f}, SnapCase{-1.375f, -1.5f}, SnapCase{0.375f, 0.5f},
                            SnapCase{0.625f, 0.5f}, SnapCase{-7.75f, -7.75f}, SnapCase{2.3f, 2.25f}}) {
    EXPECT_EQ(DesignScript::SnapToGrid(c.value), c.snapped) << c.value;
  }
  EXPECT_FALSE(std::signbit(DesignScript::SnapToGrid(-0.1f)));  // never written as "-0.0f"

  struct TurnCase {
    float turn, written;
  };
  for (const TurnCase& c : {TurnCase{-90.0f, 270.0f}, TurnCase{450.0f, 90.0f}, TurnCase{360.0f, 0.0f},
                            TurnCase{84.99999f, 84.99999f}, TurnCase{-1e-6f, 0.0f}, TurnCase{-0.0f, 0.0f}}) {
    EXPECT_EQ(DesignScript::WrittenAngle(c.turn), c.written) << c.turn;
    EXPECT_FALSE(std::signbit(DesignScript::WrittenAngle(c.turn))) << c.turn;
  }
}

TEST_F(Design, TheFilesLieBesideTheDataFolder) {
  EXPECT_EQ(DesignScript::ExportFolder(), exportDir.lexically_normal());
}

TEST_F(Design, AnEmptyScreenWritesOnlyTheTwoHeaders) {
  // The palette, the boats and their engines are not written.
  design->OnClickWrite();
  EXPECT_FALSE(design->lastWriteFailed());
  EXPECT_EQ(FileText(ORIGINAL), "");
  EXPECT_EQ(FileText(PLAYER), "int bn = 0;\nShapeInfoClass ");
  EXPECT_EQ(FileText(ENEMY), "bn = 0;\n");
}

TEST_F(Design, WritingTwiceAppendsTwice) {
  Put("ShapeT2Pref(Clone)", {-4.0f, -2.0f}, 180.0f);
  Put("ShapeJ1Pref(Clone)", {5.5f, -1.0f});
  design->OnClickWrite();
  design->OnClickWrite();
  const std::string player =
      "int bn = 0;\n"
      "ShapeInfoClass sic = ShapeInfoClass(\"ShapeT2Pref\", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -2.0f,0),180.0f);\n"
      "allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;\n";
  const std::string enemy =
      "bn = 0;\n"
      "sic = ShapeInfoClass(\"ShapeJ1Pref\", Vector3(5.5f,-1.0f,0),0.0f);\n"
      "allScene[sc][(int)BlockType::ENEMY][bn++] = sic;\n";
  EXPECT_EQ(FileText(ORIGINAL), "ShapeT2Pref\nShapeJ1Pref\nShapeT2Pref\nShapeJ1Pref\n");
  EXPECT_EQ(FileText(PLAYER), player + player);
  EXPECT_EQ(FileText(ENEMY), enemy + enemy);
}

TEST_F(Design, SnapsThenSplitsAtZeroAndSortsEachSideByHeight) {
  eng::Object& a = Put("ShapeT1Pref(Clone)", {0.1f, 1.0f});
  eng::Object& b = Put("ShapeI1Pref(Clone)", {0.125f, -1.0f});
  eng::Object& c = Put("ShapeL1Pref(Clone)", {0.13f, 0.0f});
  eng::Object& d = Put("ShapeZ1Pref (2)", {-4.125f, -1.375f}, -90.0f);
  design->OnClickWrite();

  // Moved onto the grid and renamed, as written.
  EXPECT_EQ(a.position(), eng::Vec2(0.0f, 1.0f));
  EXPECT_EQ(b.position(), eng::Vec2(0.0f, -1.0f));
  EXPECT_EQ(c.position(), eng::Vec2(0.25f, 0.0f));
  EXPECT_EQ(d.position(), eng::Vec2(-4.0f, -1.5f));
  EXPECT_EQ(a.name(), "ShapeT1Pref");
  EXPECT_EQ(d.name(), "ShapeZ1Pref");

  // original.txt keeps the order the shapes were found in; each side goes lowest first.
  EXPECT_EQ(FileText(ORIGINAL), "ShapeT1Pref\nShapeI1Pref\nShapeL1Pref\nShapeZ1Pref\n");
  EXPECT_EQ(FileText(PLAYER),
            "int bn = 0;\n"
            "ShapeInfoClass sic = ShapeInfoClass(\"ShapeZ1Pref\", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, "
            "-1.5f,0),270.0f);\n"
            "allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;\n"
            "sic = ShapeInfoClass(\"ShapeI1Pref\", Vector3(-5.0f, 3.5f, 0),Vector3(0.0f, -1.0f,0),0.0f);\n"
            "allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;\n"
            "sic = ShapeInfoClass(\"ShapeT1Pref\", Vector3(-5.0f, 3.5f, 0),Vector3(0.0f, 1.0f,0),0.0f);\n"
            "allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;\n");
  EXPECT_EQ(FileText(ENEMY),
            "bn = 0;\n"
            "sic = ShapeInfoClass(\"ShapeL1Pref\", Vector3(0.25f,0.0f,0),0.0f);\n"
            "allScene[sc][(int)BlockType::ENEMY][bn++] = sic;\n");
}

TEST_F(Design, OAndXShapesStartAQuarterFurtherLeft) {
  const char* names[] = {"ShapeO1Pref(Clone)", "ShapeX3Pref(Clone)", "ShapeT1Pref(Clone)", "ShapeH2Pref(Clone)"};
  for (int i = 0; i < 4; ++i) Put(names[i], {-2.0f, -2.0f + static_cast<float>(i)});
  design->OnClickWrite();
  const std::string text = FileText(PLAYER);
  EXPECT_NE(text.find("(\"ShapeO1Pref\", Vector3(-5.25f, 3.5f, 0),"), std::string::npos) << text;
  EXPECT_NE(text.find("(\"ShapeX3Pref\", Vector3(-5.25f, 3.5f, 0),"), std::string::npos) << text;
  EXPECT_NE(text.find("(\"ShapeT1Pref\", Vector3(-5.0f, 3.5f, 0),"), std::string::npos) << text;
  EXPECT_NE(text.find("(\"ShapeH2Pref\", Vector3(-5.0f, 3.5f, 0),"), std::string::npos) << text;
}

TEST_F(Design, AMissingFolderIsReportedAndTheScreenGoesOn) {
  std::filesystem::remove_all(exportDir);
  eng::Object& shape = Put("ShapeT1Pref(Clone)", {-4.125f, 0.1f});
  design->OnClickWrite();

  EXPECT_TRUE(design->lastWriteFailed());
  EXPECT_FALSE(std::filesystem::exists(exportDir));  // not created
  const std::string folder = exportDir.lexically_normal().string();
  ASSERT_FALSE(log->errors.empty());
  EXPECT_NE(log->errors.back().find(folder), std::string::npos) << log->errors.back();
  eng::Object* message = scene().Find(DesignScript::MESSAGE_TEXT_PATH);
  ASSERT_NE(message, nullptr);
  EXPECT_NE(message->text()->text().find(folder), std::string::npos) << message->text()->text();
  // What was done to the shape before the failure stays.
  EXPECT_EQ(shape.name(), "ShapeT1Pref");
  EXPECT_EQ(shape.position(), eng::Vec2(-4.0f, 0.0f));

  RunFrames(3);
  std::filesystem::create_directories(exportDir);
  design->OnClickWrite();
  EXPECT_FALSE(design->lastWriteFailed());
  EXPECT_EQ(FileText(ORIGINAL), "ShapeT1Pref\n");
}

// Files the write can't take: each case breaks one thing before the write,
// and then none of the three files may change, no temporary may stay behind
// and the screen says why. Every fault holds for the superuser too (the
// permission bits count whoever runs the game).
TEST_F(Design, AWriteThatCannotCompleteAppendsNothing) {
  namespace fs = std::filesystem;
  struct FaultCase {
    const char* what;
    std::function<void(const fs::path& folder)> inject;
    std::string reason;  // in the message, after "Not written: "
  };
  const fs::path folder = exportDir.lexically_normal();
  const std::vector<FaultCase> cases = {
      {"third file is a folder", [](const fs::path& f) { fs::create_directory(f / ENEMY); },
       (folder / ENEMY).string() + " is not a regular file"},
      {"third file read-only",
       [](const fs::path& f) {
         std::ofstream(f / ENEMY) << "E\n";
         fs::permissions(f / ENEMY, fs::perms(0444));
       },
       (folder / ENEMY).string() + " is read-only"},
      {"second file a link to itself", [](const fs::path& f) { fs::create_symlink(PLAYER, f / PLAYER); },
       "too many links"},
      {"folder read-only", [](const fs::path& f) { fs::permissions(f, fs::perms(0555)); },
       "the folder " + folder.string() + " is read-only"},
  };
  Put("ShapeT1Pref(Clone)", {-2.0f, 0.0f});
  Put("ShapeJ1Pref(Clone)", {3.0f, 0.0f});
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(exportDir);
    fs::create_directories(exportDir);
    std::ofstream(exportDir / ORIGINAL) << "O\n";
    c.inject(exportDir);
    std::vector<std::string> before;
    for (const auto& entry : fs::directory_iterator(exportDir)) before.push_back(entry.path().filename().string());
    log->errors.clear();

    design->OnClickWrite();
    EXPECT_TRUE(design->lastWriteFailed());
    EXPECT_EQ(FileText(ORIGINAL), "O\n");
    EXPECT_EQ(FileText(PLAYER), "");
    std::vector<std::string> after;
    for (const auto& entry : fs::directory_iterator(exportDir)) after.push_back(entry.path().filename().string());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);  // no temporary left
    EXPECT_EQ(design->lastMessage().rfind("Not written: ", 0), 0u) << design->lastMessage();
    EXPECT_NE(design->lastMessage().find(c.reason), std::string::npos) << design->lastMessage();
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors.back().find(c.reason), std::string::npos) << log->errors.back();
    fs::permissions(exportDir, fs::perms(0755));
  }
}

// What a write adds to files that are already there, as a designer leaves them.
TEST_F(Design, AppendsOnANewLineAndKeepsTheFilesAsTheyAre) {
  namespace fs = std::filesystem;
  Put("ShapeX1Pref(Clone)", {-2.0f, 0.0f});
  std::ofstream(exportDir / ORIGINAL) << "OLD";   // no final line end
  std::ofstream(exportDir / PLAYER) << "OLDP\n";  // ends in one
  const fs::path elsewhere = fs::path(root) / "kept.txt";
  std::ofstream(elsewhere) << "E";
  fs::create_symlink(elsewhere, exportDir / ENEMY);  // a link to a file outside
  fs::permissions(exportDir / PLAYER, fs::perms(0640));

  design->OnClickWrite();
  ASSERT_FALSE(design->lastWriteFailed()) << design->lastMessage();
  EXPECT_EQ(FileText(ORIGINAL), "OLD\nShapeX1Pref\n");
  EXPECT_EQ(FileText(PLAYER).rfind("OLDP\nint bn = 0;\nShapeInfoClass sic = ", 0), 0u) << FileText(PLAYER);
  EXPECT_EQ(fs::status(exportDir / PLAYER).permissions(), fs::perms(0640));
  EXPECT_TRUE(fs::is_symlink(exportDir / ENEMY));
  EXPECT_EQ(FileText(ENEMY), "E\nbn = 0;\n");
  // An empty screen leaves the player file on the unfinished declaration; the
  // next write starts its header on a line of its own.
  for (eng::Object* o : scene().AllObjects())
    if (o->name() == "ShapeX1Pref") scene().Destroy(o);
  RunFrames(1);
  fs::remove(exportDir / PLAYER);
  design->OnClickWrite();
  design->OnClickWrite();
  EXPECT_EQ(FileText(PLAYER), "int bn = 0;\nShapeInfoClass \nint bn = 0;\nShapeInfoClass ");
}

// Scene 0 of the level catalogue, as written out after reading it: the own
// shapes at their answer places (already lowest first), the enemy boat
// sorted by height.
TEST_F(Design, ReadingSceneZeroWritesItsCatalogueEntries) {
  ReadScene(0);
  design->OnClickWrite();
  EXPECT_EQ(FileText(ORIGINAL),
            "ShapeT2Pref\nShapeT1Pref\nShapeT1Pref\nShapeT1Pref\nShapeJ1Pref\nShapeT2Pref\nShapeT1Pref\n");
  EXPECT_EQ(FileText(PLAYER),
            "int bn = 0;\n"
            "ShapeInfoClass sic = ShapeInfoClass(\"ShapeT2Pref\", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, "
            "-2.0f,0),180.0f);\n"
            "allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;\n"
            "sic = ShapeInfoClass(\"ShapeT1Pref\", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -1.5f,0),0.0f);\n"
            "allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;\n"
            "sic = ShapeInfoClass(\"ShapeT1Pref\", Vector3(-5.0f, 3.5f, 0),Vector3(-5.0f, -1.0f,0),0.0f);\n"
            "allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;\n"
            "sic = ShapeInfoClass(\"ShapeT1Pref\", Vector3(-5.0f, 3.5f, 0),Vector3(-6.0f, -0.5f,0),0.0f);\n"
            "allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;\n");
  EXPECT_EQ(FileText(ENEMY),
            "bn = 0;\n"
            "sic = ShapeInfoClass(\"ShapeT1Pref\", Vector3(7.5f,-1.5f,0),0.0f);\n"
            "allScene[sc][(int)BlockType::ENEMY][bn++] = sic;\n"
            "sic = ShapeInfoClass(\"ShapeJ1Pref\", Vector3(5.5f,-1.0f,0),0.0f);\n"
            "allScene[sc][(int)BlockType::ENEMY][bn++] = sic;\n"
            "sic = ShapeInfoClass(\"ShapeT2Pref\", Vector3(6.0f,-0.5f,0),180.0f);\n"
            "allScene[sc][(int)BlockType::ENEMY][bn++] = sic;\n");
}

// One list of a scene as the tool must write it: the catalogue's entries in
// slot order, sorted lowest first (shapes at the same height keep slot order).
std::string ExpectedList(const LevelCatalogue& catalogue, int sc, BlockType type) {
  std::vector<const ShapeInfoClass*> entries;
  for (int i = 0; i < LevelCatalogue::GetListCapacity(type); ++i)
    if (const ShapeInfoClass* e = catalogue.GetShapeInfo(sc, type, i)) entries.push_back(e);
  const bool enemy = type == BlockType::ENEMY;
  const auto y = [enemy](const ShapeInfoClass* e) { return enemy ? e->shapePosition.y : e->answerPosition.y; };
  std::stable_sort(entries.begin(), entries.end(), [&](auto* a, auto* b) { return y(a) < y(b); });
  std::string text = enemy ? std::string(ENEMY_LIST_HEADER) + "\n"
                           : std::string(PLAYER_LIST_HEADER) + "\n" + std::string(PLAYER_DECLARATION);
  for (const ShapeInfoClass* e : entries) {
    text += enemy ? EnemyShapeStatement(e->shape, e->shapePosition.x, e->shapePosition.y, e->shapeAngle)
                  : PlayerShapeStatement(e->shape, e->answerPosition.x, e->answerPosition.y, e->answerAngle);
    text += "\n" + StoreStatement(type) + "\n";
  }
  return text;
}

TEST_F(Design, EveryCatalogueSceneReadsAndWritesBackUnchanged) {
  LevelCatalogue catalogue;
  catalogue.MakeAllScene();
  for (int sc = 0; sc <= catalogue.GetLastSceneNumber(); ++sc) {
    SCOPED_TRACE("scene " + std::to_string(sc));
    RemoveFiles();
    ReadScene(sc);
    design->OnClickWrite();
    const std::string player = ExpectedList(catalogue, sc, BlockType::ORIGINAL);
    const std::string enemy = ExpectedList(catalogue, sc, BlockType::ENEMY);
    EXPECT_EQ(FileText(PLAYER), player);
    EXPECT_EQ(FileText(ENEMY), enemy);
    // A second write of the same arrangement adds the very same text.
    RunFrames(2);
    design->OnClickWrite();
    EXPECT_EQ(FileText(PLAYER), player + player);
    EXPECT_EQ(FileText(ENEMY), enemy + enemy);
  }
}

}  // namespace
