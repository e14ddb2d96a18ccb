#pragma once

#include <QString>

#include <charconv>
#include <concepts>
#include <optional>
#include <string>

/// Reads an optional "-" and ASCII digits, within the range of Integer. Nothing else is a number:
/// no blank, plus sign, fraction or exponent.
template <std::signed_integral Integer>
std::optional<Integer> parseInteger(const QString &text)
{
    const std::string bytes = text.toStdString();
    const char *const end = bytes.data() + bytes.size();
    Integer value = 0;
    const auto [stop, error] = std::from_chars(bytes.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

/// Reads a number with the system's decimal sign or a point, and never with group separators.
std::optional<double> parseDecimal(const QString &text);

/// The pattern "00.000" with the system's decimal sign. What rounds to zero has no minus sign.
QString formatCoordinate(double value);
