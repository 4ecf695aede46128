// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "RegionalSettings.h"

#include <QLocale>

namespace zenni::ui {

std::string systemDecimalSeparator() {
    // Qt reads LC_ALL, LC_NUMERIC and LANG itself and needs no locale data from
    // the C library, which a machine may not have generated.
    return QLocale::system().decimalPoint().toStdString();
}

} // namespace zenni::ui
