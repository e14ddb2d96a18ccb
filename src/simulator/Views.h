#pragma once

// Where the arm's points fall in the two views. A view has its origin at the top left, y downwards,
// and the same unit as the arm.

#include "Kinematics.h"

struct ViewPoint {
    float x;
    float y;
};

struct ViewLine {
    ViewPoint from;
    ViewPoint to;
};

inline constexpr float jointRadius = 2;

/// The arm in the x-z plane, one link for each frame: the base line first, the hand last.
std::array<ViewLine, frameCount> sideView(const Frames &T, float height);

/// The end point seen from above, as a line from the centre of the view.
ViewLine topView(const Frames &T, float width, float height);
