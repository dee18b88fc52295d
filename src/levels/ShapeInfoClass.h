#pragma once
// One placed shape of the level catalogue: which shape template, where it
// starts (player lists) or stands (enemy list), and where and how turned the
// level's designer put it in the solution of the level.
//
// Units: world units, x to the right, y up; angles in degrees counter-clockwise
// about z. The template is held by name ("ShapeT2Pref"); it is loaded by that
// name when scene assembly instantiates a copy.
//
// SceneControllerScript makes it reachable as SceneControllerScript::ShapeInfoClass.
#include <string>
#include <string_view>

// A position in world units. z is always 0 in the catalogue.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr bool operator==(const Vector3&) const = default;
};

// Where a player shape starts before it falls, unless the entry says otherwise.
inline constexpr Vector3 DEFAULT_SHAPE_POSITION{-5.0f, 3.5f, 0.0f};
// How far right of the default start the template-only form puts O and X shapes.
inline constexpr float ARRANGED_SHAPE_SHIFT = 0.25f;

// True for the O and X families, whose shapes stand a quarter unit off the
// half grid: the character at index 5 of the name is 'O' or 'X'. Works on
// template names ("ShapeO1Pref") and on copies ("ShapeO1Pref(Clone)") alike;
// a name too short to hold a family letter is neither.
bool IsNeedArrangedShape(std::string_view shapeName);

class ShapeInfoClass {
 public:
  std::string shape;                                // template name, e.g. "ShapeT2Pref"
  Vector3 shapePosition = DEFAULT_SHAPE_POSITION;   // enemy: where it is placed; player: start position
  Vector3 answerPosition = DEFAULT_SHAPE_POSITION;  // player: where it stands in the level's solution
  float answerAngle = 0.0f;                         // player: its turn in the solution, degrees
  float shapeAngle = 0.0f;                          // enemy: its turn, degrees

  // Template alone: starts at the default position, 0.25 further right for
  // the O and X families. The catalogue itself doesn't use this form.
  explicit ShapeInfoClass(std::string shapeName);

  // An enemy shape: template, position and turn.
  ShapeInfoClass(std::string shapeName, Vector3 position, float angle);

  // A player shape (own, add or help list): template, start position, and
  // position and turn in the solution.
  ShapeInfoClass(std::string shapeName, Vector3 startPosition, Vector3 answerPos, float answerAng);
};
