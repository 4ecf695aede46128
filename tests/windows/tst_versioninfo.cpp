// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// What Windows reads of zenni.exe itself, in its Properties and in Task
// Manager: the version information in Russian, and the manifest that makes it
// aware of each monitor's density (without it, a second monitor at another
// scale would blur the window).
#include <QtTest>

#include <windows.h>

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

QTEST_GUILESS_MAIN(VersionInfoTest)
#include "tst_versioninfo.moc"
