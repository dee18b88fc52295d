/*
 * Builds catalogue entries in three forms. The full forms take positions exactly as given; only
 * the template-only form shifts O and X shapes itself.
 */
#include "levels/ShapeInfoClass.h"

#include <utility>

namespace {
// Index of the family letter in a shape name: "Shape" + family + variant + "Pref".
constexpr std::size_t FAMILY_INDEX = 5;
}  // namespace

bool IsNeedArrangedShape(std::string_view shapeName) {
  if (shapeName.size() <= FAMILY_INDEX) return false;
  // "ShapeO1Pref" has 'O' at index 5.
  const char family = shapeName[FAMILY_INDEX];
  return family == 'O' || family == 'X';
}

ShapeInfoClass::ShapeInfoClass(std::string shapeName) : shape(std::move(shapeName)) {
  // The default start x of -5 becomes -4.75 for "ShapeO1Pref" and stays -5 for "ShapeT2Pref".
  if (IsNeedArrangedShape(shape)) shapePosition.x += ARRANGED_SHAPE_SHIFT;
}

ShapeInfoClass::ShapeInfoClass(std::string shapeName, Vector3 position, float angle)
    : shape(std::move(shapeName)), shapePosition(position), shapeAngle(angle) {}

ShapeInfoClass::ShapeInfoClass(std::string shapeName, Vector3 startPosition, Vector3 answerPos, float answerAng)
    : shape(std::move(shapeName)), shapePosition(startPosition), answerPosition(answerPos), answerAngle(answerAng) {}
