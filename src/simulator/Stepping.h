#pragma once

#include <cstdint>
#include <optional>

enum class Step { Mas = 2, Menos = -2 };

/// The angle after one step: 0 once it passes 360 in the step's own direction, and nothing if the
/// step cannot be made in 16 bits.
std::optional<std::int16_t> stepped(std::int16_t degrees, Step step);
