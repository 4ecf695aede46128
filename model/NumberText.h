// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zenni::model {

// The decimal text of the number cells. Both directions work on the text alone,
// never through the C locale, so that the player's separator is the only one that
// counts whatever setlocale() has been told.

// Rounds to 15 significant digits and writes plain positional digits: "0" below 1,
// the separator and fraction digits only when a fraction remains, no trailing zeros.
std::string formatCellNumber(double value, std::string_view decimalSeparator);

// Reads text written by formatCellNumber with the same separator.
double parseCellNumber(std::string_view text, std::string_view decimalSeparator);

} // namespace zenni::model
