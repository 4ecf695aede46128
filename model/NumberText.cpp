// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zenni::model {

namespace {

constexpr int kSignificantDigits = 15;

double roundToSignificantDigits(double value) {
    // Scientific notation with 14 digits after the point is exactly 15 significant
    // digits, correctly rounded; reading it back gives the nearest double.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    double rounded = 0;
    std::from_chars(buffer.data(), written.ptr, rounded);
    return rounded;
}

} // namespace

bool isSoundDecimalSeparator(std::string_view separator) {
    // Spaces as regional settings write them, and the minus sign some languages
    // write (U+2212) beside the ASCII one.
    constexpr std::array<std::string_view, 5> kSpaces{" ", "\t", "\u00a0", "\u2009", "\u202f"};
    constexpr std::string_view kMinusSign = "\u2212";
    if (separator.find_first_of("0123456789+-") != std::string_view::npos ||
        separator.find(kMinusSign) != std::string_view::npos) {
        return false;
    }
    for (std::string_view rest = separator; !rest.empty();) {
        const auto space =
            std::ranges::find_if(kSpaces, [&](std::string_view s) { return rest.starts_with(s); });
        if (space == kSpaces.end()) {
            return true; // something other than a space
        }
        rest.remove_prefix(space->size());
    }
    return false;
}

std::string_view soundDecimalSeparator(std::string_view separator) {
    return isSoundDecimalSeparator(separator) ? separator : std::string_view(",");
}

std::string formatCellNumber(double value, std::string_view decimalSeparator) {
    decimalSeparator = soundDecimalSeparator(decimalSeparator);
    // The shortest fixed form that reads back as the rounded value: it has at most
    // 15 significant digits and no trailing zeros.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       roundToSignificantDigits(value), std::chars_format::fixed);
    const std::string_view digits(buffer.data(), written.ptr);
    const auto point = digits.find('.');
    if (point == std::string_view::npos) {
        return std::string(digits);
    }
    std::string text(digits.substr(0, point));
    text += decimalSeparator;
    text += digits.substr(point + 1);
    return text;
}

double parseCellNumber(std::string_view text, std::string_view decimalSeparator) {
    decimalSeparator = soundDecimalSeparator(decimalSeparator);
    std::string plain(text);
    if (const auto at = text.find(decimalSeparator); at != std::string_view::npos) {
        plain = std::string(text.substr(0, at)) + '.';
        plain += text.substr(at + decimalSeparator.size());
    }
    double value = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    return value;
}

} // namespace zenni::model
