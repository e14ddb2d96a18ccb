/*
 * Computes where the arm's frames lie for given joint angles. frameTransform turns one angle into
 * a matrix, chain multiplies the matrices from the base outwards, and origin reads the position
 * from a result. A caller can keep the single matrices and replace just the one whose joint has
 * moved.
 */
#include "Kinematics.h"

#include <cmath>

namespace {

struct FrameParameters {
    std::int16_t alfa; // twist, in degrees
    double a;          // link length
    double d;          // link offset
};

// One row for each frame, from the base to the tool. With all joints at 0 the two links of 9 put
// the end at about x = 18, and the tool points down, so z is about 9.75 - 3.125 = 6.625.
constexpr std::array<FrameParameters, frameCount> parameters{{
    {.alfa = -90, .a = 0, .d = 9.75},
    {.alfa = 0, .a = 9, .d = 0},
    {.alfa = 0, .a = 9, .d = 0},
    {.alfa = -90, .a = 0, .d = 0},
    {.alfa = 0, .a = 0, .d = 3.125},
}};

/// Every read-out is defined with 3.1416: the exact pi would change last digits.
double radians(std::int32_t degrees)
{
    return degrees / 180.0 * 3.1416;
}

Matrix product(const Matrix &left, const Matrix &right)
{
    // The zeros matter, since the loop adds to each element.
    Matrix result{};
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            for (std::size_t k = 0; k < 4; ++k)
                result[row][column] += left[row][k] * right[k][column];
        }
    }
    return result;
}

} // namespace

Matrix frameTransform(std::size_t frame, std::int32_t degrees)
{
    // The names bind by position, so they must follow the field order of FrameParameters.
    const auto [alfa, a, d] = parameters[frame];
    const double alfaRad = radians(alfa);
    const double cosAlfa = std::cos(alfaRad);
    const double sinAlfa = std::sin(alfaRad);
    const double c = std::cos(radians(degrees));
    const double s = std::sin(radians(degrees));
    return {{
        {c, -s * cosAlfa, s * sinAlfa, c * a},
        {s, c * cosAlfa, -c * sinAlfa, s * a},
        {0, sinAlfa, cosAlfa, d},
        {0, 0, 0, 1},
    }};
}

Frames chain(const Frames &A)
{
    // Sets the first pose; the loop fills the rest in order, as each needs the one before. The new
    // matrix goes on the right because it is relative to the previous frame.
    Frames T{A.front()};
    for (std::size_t frame = 1; frame < frameCount; ++frame)
        T[frame] = product(T[frame - 1], A[frame]);
    return T;
}

Position origin(const Matrix &pose)
{
    return {pose[0][3], pose[1][3], pose[2][3]};
}
