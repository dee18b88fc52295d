#pragma once
// Places at and just past the edges of the playing box, which is inclusive:
// -20 <= x, y <= 20 stays in play.
#include "engine/Math.h"

struct PlayingBoxEdge {
  eng::Vec2 at;
  bool stays;
};

inline constexpr PlayingBoxEdge kPlayingBoxEdges[] = {
    {{20.0f, 0}, true}, {{20.01f, 0}, false}, {{-20.0f, 0}, true}, {{-20.01f, 0}, false},
    {{0, 20.0f}, true}, {{0, 20.01f}, false}, {{0, -20.0f}, true}, {{0, -20.01f}, false},
};
