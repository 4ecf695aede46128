// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zenni::model {

// The decimal text of the number cells. Both directions work on the text alone,
// never through the C locale, so that the player's separator is the only one that
// counts whatever setlocale() has been told.

// Whether `separator` can stand between a cell's whole and fractional digits
// and be read back as such: something, not only spaces, with no digit or sign
// in it (with "", 0.8 would be written "08" and read back as 8).
bool isSoundDecimalSeparator(std::string_view separator);

// The separator the cells use for the one asked for: that one when sound, else
// the decimal comma.
std::string_view soundDecimalSeparator(std::string_view separator);

// Rounds to 15 significant digits and writes plain positional digits: "0" below 1,
// the separator and fraction digits only when a fraction remains, no trailing zeros.
std::string formatCellNumber(double value, std::string_view decimalSeparator);

// Reads "[-]digits[.digits][e[+|-]digits]", or as much of it as leads the text,
// as the nearest double, as std::from_chars does (which not every standard
// library has for double); 0 when no digit leads it or it is beyond a double.
double readDecimal(std::string_view text);

// Reads text written by formatCellNumber with the same separator.
double parseCellNumber(std::string_view text, std::string_view decimalSeparator);

} // namespace zenni::model
