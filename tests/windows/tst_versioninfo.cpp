// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// What Windows reads of zenni.exe itself, in its Properties and in Task
// Manager: the version information in Russian, the manifest that makes it
// aware of each monitor's density (without it, a second monitor at another
// scale would blur the window), and the icon at every size Windows shows.
#include <QtTest>

#include <windows.h>

#include <algorithm>

namespace {

// The program, which the build puts beside the tests.
std::wstring programFile() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/zenni.exe")
        .toStdWString();
}

} // namespace

class VersionInfoTest : public QObject {
    Q_OBJECT

private slots:
    void readsInRussian_data();
    void readsInRussian();
    void isAwareOfEachMonitor();
    void hasTheIconAtEverySizeWindowsShows();
};

void VersionInfoTest::readsInRussian_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("product") << "ProductName"
                             << "Зэнни";
    QTest::newRow("description") << "FileDescription"
                                 << "Викторина о жизни и творчестве Зэнни";
    QTest::newRow("version") << "ProductVersion" << ZENNI_VERSION;
}

void VersionInfoTest::readsInRussian() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    const std::wstring exe = programFile();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &handle);
    QVERIFY2(size > 0, qPrintable(QString::fromStdWString(exe) + " has no version information"));
    QByteArray info(qsizetype(size), '\0');
    QVERIFY(GetFileVersionInfoW(exe.c_str(), 0, size, info.data()));
    // The block of the language and code page the file names: Russian, Unicode.
    const std::wstring path = (QString(R"(\StringFileInfo\041904B0\)") + field).toStdWString();
    wchar_t* text = nullptr;
    UINT length = 0;
    QVERIFY2(VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &length),
             qPrintable(field + " is missing"));
    QCOMPARE(QString::fromWCharArray(text, int(length)).remove(QChar(0)), value);
}

void VersionInfoTest::isAwareOfEachMonitor() {
    const std::wstring exe = programFile();
    HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    QVERIFY2(module, qPrintable(QString::fromStdWString(exe) + " cannot be read"));
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    QVERIFY2(found, "zenni.exe has no manifest");
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    const QByteArray manifest(bytes, qsizetype(SizeofResource(module, found)));
    FreeLibrary(module);
    QVERIFY2(manifest.contains(">PerMonitorV2</dpiAwareness>"), manifest.constData());
    QVERIFY2(manifest.contains(">true/pm</dpiAware>"), manifest.constData());
}

// Windows picks the icon's size for the place it shows it and the screen's
// scale: 16 and 32 at 100 %, 20 and 40 at 125 %, 24 and 48 at 150 %, and the
// rest for Explorer's views.
void VersionInfoTest::hasTheIconAtEverySizeWindowsShows() {
    const std::wstring exe = programFile();
    HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    QVERIFY2(module, qPrintable(QString::fromStdWString(exe) + " cannot be read"));
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    QVERIFY2(found, "zenni.exe has no icon");
    const auto* group =
        static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    // The group's header (reserved, type, count), then 14 bytes an image: its
    // width first, 0 for 256.
    const int count = group[4] | group[5] << 8;
    QList<int> sizes;
    for (int i = 0; i < count; ++i) {
        const int width = group[6 + 14 * i];
        sizes << (width == 0 ? 256 : width);
    }
    FreeLibrary(module);
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<int>{16, 20, 22, 24, 32, 40, 48, 64, 128, 256}));
}

QTEST_GUILESS_MAIN(VersionInfoTest)
#include "tst_versioninfo.moc"
