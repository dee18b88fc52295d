#pragma once
// The text form of catalogue statements, shared by the level catalogue source
// (LevelCatalogue.cpp, which is written in exactly this form) and the layout
// export tool (which writes it to its files, to be pasted into that source).
//
// A scene of the catalogue source is one block that declares its own running
// index `bn`; the scene variable `sc` is declared by the surrounding function:
//
//   sc = 0;
//   {
//   int bn = 0;
//   ShapeInfoClass sic = ShapeInfoClass("ShapeT2Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -2.0f,0),180.0f);
//   allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
//   sic = ShapeInfoClass("ShapeT1Pref", Vector3(-5.0f, 3.5f, 0),Vector3(-7.5f, -1.5f,0),0.0f);
//   allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
//   bn = 0;
//   sic = ShapeInfoClass("ShapeJ1Pref", Vector3(5.5f,-1.0f,0),0.0f);
//   allScene[sc][(int)BlockType::ENEMY][bn++] = sic;
//   }
//
// The player file of the export tool holds PLAYER_LIST_HEADER, a line end and
// PLAYER_DECLARATION (no line end, so that it declares `sic` in front of the
// first statement), then two lines per shape: PlayerShapeStatement and
// StoreStatement(ORIGINAL). The enemy file holds ENEMY_LIST_HEADER and a line
// end, then EnemyShapeStatement and StoreStatement(ENEMY) per shape. The
// ADD and HELP lists are written by hand in the player form, each list opened
// by "bn = 0;".
#include <string>
#include <string_view>

#include "levels/BlockType.h"

inline constexpr std::string_view PLAYER_LIST_HEADER = "int bn = 0;";
inline constexpr std::string_view PLAYER_DECLARATION = "ShapeInfoClass ";
inline constexpr std::string_view ENEMY_LIST_HEADER = "bn = 0;";

// A number as a catalogue statement writes it, without the trailing 'f': the
// shortest decimal text of the float with up to 7 significant digits ("-4.5",
// "0.25", "84.99999", "1e-05"), with ".0" added when that text has neither a
// point nor an exponent ("-2" becomes "-2.0", "180" becomes "180.0"), because
// a C++ float literal needs one of the two before its 'f'.
std::string CatalogueNumber(float value);

// One player shape, for any of the three player lists:
//   sic = ShapeInfoClass("<name>", Vector3(<start>),Vector3(<x>f, <y>f,0),<angle>f);
// where <start> is "-5.25f, 3.5f, 0" for the O and X families
// (IsNeedArrangedShape) and "-5.0f, 3.5f, 0" for the others, and x, y, angle
// are the answer position and answer angle. No line end.
std::string PlayerShapeStatement(std::string_view shapeName, float answerX, float answerY, float answerAngle);

// One enemy shape:
//   sic = ShapeInfoClass("<name>", Vector3(<x>f,<y>f,0),<angle>f);
// No line end.
std::string EnemyShapeStatement(std::string_view shapeName, float x, float y, float shapeAngle);

// The line that stores `sic` in the next slot of a list of the scene:
//   allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;
std::string StoreStatement(BlockType type);
