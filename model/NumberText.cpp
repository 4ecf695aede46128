// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <locale>
#include <sstream>

namespace zenni::model {

namespace {

constexpr int kSignificantDigits = 15;

double roundToSignificantDigits(double value) {
    // Scientific notation with 14 digits after the point is exactly 15 significant
    // digits, correctly rounded; reading it back gives the nearest double.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    return readDecimal(std::string_view(buffer.data(), written.ptr));
}

} // namespace

double readDecimal(std::string_view text) {
    std::uint64_t digits = 0;
    int significant = 0;
    int exponent = 0; // of ten, by which `digits` is to be scaled
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    at += negative ? 1 : 0;
    bool any = false;
    bool beyond = false; // more digits than an exact double holds
    for (bool fraction = false; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !fraction) {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            any = true;
            if (significant > 0 || c != '0') {
                beyond = beyond || ++significant > 15;
                digits = digits * 10 + std::uint64_t(c - '0');
            }
            exponent -= fraction ? 1 : 0;
        } else {
            break;
        }
    }
    if (!any) {
        return 0;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t next = at + 1;
        const bool down = next < text.size() && text[next] == '-';
        next += next < text.size() && (text[next] == '-' || text[next] == '+') ? 1 : 0;
        int written = 0;
        for (; next < text.size() && text[next] >= '0' && text[next] <= '9'; ++next) {
            written = std::min(written * 10 + (text[next] - '0'), 10000);
        }
        exponent += down ? -written : written;
    }
    // Up to 15 digits and 10^22 are exact doubles, and one product or quotient
    // of two of them is correctly rounded: the nearest double to the decimal.
    constexpr std::array<double, 23> kPowers{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!beyond && exponent >= -22 && exponent <= 22) {
        const double value = exponent < 0 ? double(digits) / kPowers[std::size_t(-exponent)]
                                          : double(digits) * kPowers[std::size_t(exponent)];
        return negative ? -value : value;
    }
    // Anything else, rare in a cell, through a stream in the classic locale;
    // beyond a double's range, 0, as from_chars leaves it.
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double value = 0;
    return stream >> value ? value : 0;
}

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
    return readDecimal(plain);
}

} // namespace zenni::model
