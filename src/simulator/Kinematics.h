#pragma once

// Forward kinematics in the Denavit-Hartenberg convention. The base frame has z upwards. Angles
// are whole degrees, and lengths are in the unit of the read-out. Joints and frames are indexed
// from 0: index 0 is Q1, and the last frame is the fixed tool frame.

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t jointCount = 4;
inline constexpr std::size_t frameCount = jointCount + 1;
inline constexpr std::size_t toolFrame = jointCount;

/// A homogeneous transform, by rows.
using Matrix = std::array<std::array<double, 4>, 4>;
using Frames = std::array<Matrix, frameCount>;

struct Position {
    double x;
    double y;
    double z;
};

/// The transform of one frame, relative to the one before, with its joint at the given angle.
Matrix frameTransform(std::size_t frame, std::int32_t degrees);

/// The pose of every frame in the base frame: A1, A1·A2, and so on to the tool frame.
Frames chain(const Frames &A);

Position origin(const Matrix &pose);
