// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "RegionalSettings.h"

#include "model/NumberText.h"

#include <QLocale>

namespace zenni::ui {

std::string systemDecimalSeparator() {
    // On Linux Qt reads LC_ALL, LC_NUMERIC and LANG itself and needs no locale
    // data from the C library, which a machine may not have generated; on
    // Windows it reads the regional settings, which a user or a policy may set
    // to anything; in a browser, the browser's language.
    const QLocale own = QLocale::system();
    if (const std::string separator = own.decimalPoint().toStdString();
        model::isSoundDecimalSeparator(separator)) {
        return separator;
    }
    // The player's language's own separator, as it stands in Qt's locale data,
    // else the model's decimal comma.
    return QLocale(own.language(), own.territory()).decimalPoint().toStdString();
}

} // namespace zenni::ui
