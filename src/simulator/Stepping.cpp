/*
 * Adds one step of 2 degrees to a joint angle, in int so that the sum cannot overflow.
 */
#include "Stepping.h"

#include <utility>

std::optional<std::int16_t> stepped(std::int16_t degrees, Step step)
{
    const int result = degrees + static_cast<int>(step);
    if (!std::in_range<std::int16_t>(result))
        return std::nullopt;
    // Going up, 358 gives 360, which stays, and 360 gives 0. An angle of -400 gives -398, since
    // only the limit in the step's direction counts.
    const bool pastLimit = step == Step::Mas ? result > 360 : result < -360;
    return static_cast<std::int16_t>(pastLimit ? 0 : result);
}
