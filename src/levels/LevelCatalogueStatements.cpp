/*
 * Builds the lines of catalogue source as plain strings: numbers go through CatalogueNumber, names
 * are put in quotes, and the two shape functions join them into an assignment to `sic`, which the
 * line from StoreStatement then stores in a list. Nothing is kept between calls, so the caller
 * sets the order of the lines.
 */
#include "levels/LevelCatalogueStatements.h"

#include <cstdio>

#include "levels/ShapeInfoClass.h"

namespace {

const char* TypeName(BlockType type) {
  switch (type) {
    case BlockType::ORIGINAL: return "ORIGINAL";
    case BlockType::ADD: return "ADD";
    case BlockType::HELP: return "HELP";
    case BlockType::ENEMY: return "ENEMY";
  }
  return "ORIGINAL";
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += '"';
  return out;
}

}  // namespace

std::string CatalogueNumber(float value) {
  char buffer[32];
  // Seven significant digits hide float noise: 0.1f widened to double prints as "0.1", not
  // "0.1000000015". 10000000 comes out in exponent form, "1e+07", and so gets no ".0".
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  std::string text = buffer;
  if (text.find_first_of(".eEni") == std::string::npos) text += ".0";  // 'n', 'i': nan, inf
  return text;
}

std::string PlayerShapeStatement(std::string_view shapeName, float answerX, float answerY, float answerAngle) {
  const char* start = IsNeedArrangedShape(shapeName) ? "-5.25f, 3.5f, 0" : "-5.0f, 3.5f, 0";
  return "sic = ShapeInfoClass(" + Quoted(shapeName) + ", Vector3(" + start + "),Vector3(" + CatalogueNumber(answerX) +
         "f, " + CatalogueNumber(answerY) + "f,0)," + CatalogueNumber(answerAngle) + "f);";
}

std::string EnemyShapeStatement(std::string_view shapeName, float x, float y, float shapeAngle) {
  return "sic = ShapeInfoClass(" + Quoted(shapeName) + ", Vector3(" + CatalogueNumber(x) + "f," + CatalogueNumber(y) +
         "f,0)," + CatalogueNumber(shapeAngle) + "f);";
}

std::string StoreStatement(BlockType type) {
  return std::string("allScene[sc][(int)BlockType::") + TypeName(type) + "][bn++] = sic;";
}
