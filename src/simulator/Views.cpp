/*
 * Projects the frame origins onto the two pictures. Both views subtract the upward coordinate,
 * because y grows downwards on screen.
 */
#include "Views.h"

namespace {

constexpr ViewPoint baseLineStart{5, 35};

ViewPoint point(double x, double y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

std::array<ViewLine, frameCount> sideView(const Frames &T, float height)
{
    std::array<ViewLine, frameCount> links{};
    ViewPoint from = baseLineStart;
    for (std::size_t frame = 0; frame < frameCount; ++frame) {
        const Position position = origin(T[frame]);
        // Each link starts where the last one ended. With height 35 and all joints at 0, the first
        // runs from (5, 35) to (5, 25.25).
        links[frame] = {from, point(baseLineStart.x + position.x, height - position.z)};
        from = links[frame].to;
    }
    return links;
}

ViewLine topView(const Frames &T, float width, float height)
{
    const double centreX = width / 2.0;
    const double centreY = height / 2.0;
    const Position end = origin(T[toolFrame]);
    return {point(centreX, centreY), point(centreX + end.x, centreY - end.y)};
}
