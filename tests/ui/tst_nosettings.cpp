// The PDF file dialog, opened and used, leaves nothing of the user's
// behind: Qt's dialog saves its folder, history and view into the user's
// settings (QSettings(UserScope, "QtProject")) as it is destroyed. Those
// settings are compared before and after, and on Linux the whole home
// folder too (a home of the test's own). Under Wine the registry of the
// whole prefix is compared by tests/windows/no_settings_test.sh, which runs
// this suite on Windows' own dialog.
#include "formdriver.h"
#include "calculations/shaft/shaftsheet.h"

#include "ui/programlaunch.h"
#include "ui/shaftpage.h"
#include "ui/sheetwindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using kestrova::testing::FormDriver;

namespace {

std::optional<kestrova::Sheet> ShaftSheet()
{
    FormDriver d;
    d.form().show();
    d.clickTab(2);
    d.click("Command1");
    return d.form().findChild<kestrova::ShaftPage*>()->sheet();
}

#ifdef Q_OS_WIN
// The names and values under a registry key, and under its keys; read only,
// since QSettings makes a key it reads.
void ListKey(HKEY key, const QString& name, QStringList& into)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(key, reinterpret_cast<const wchar_t*>(name.utf16()), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return;
    into << name;
    wchar_t entry[256];
    BYTE data[4096];
    for (DWORD index = 0;; ++index) {
        DWORD size = 256;
        DWORD dataSize = sizeof data;
        if (RegEnumValueW(opened, index, entry, &size, nullptr, nullptr, data, &dataSize) != ERROR_SUCCESS)
            break;
        into << name + QLatin1Char('=') + QString::fromWCharArray(entry, int(size))
                    + QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), int(dataSize)).toHex());
    }
    QStringList keys;
    for (DWORD index = 0;; ++index) {
        DWORD size = 256;
        if (RegEnumKeyExW(opened, index, entry, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        keys << QString::fromWCharArray(entry, int(size));
    }
    RegCloseKey(opened);
    for (const QString& sub : keys)
        ListKey(key, name + QLatin1Char('\\') + sub, into);
}
#endif

// Every value of Qt's own user settings, as text.
QStringList QtUserSettings()
{
    QStringList values;
#ifdef Q_OS_WIN
    ListKey(HKEY_CURRENT_USER, QStringLiteral("Software\\QtProject"), values);
#else
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    for (const QString& key : settings.allKeys())
        values << key + QLatin1Char('=') + settings.value(key).toString();
#endif
    return values;
}

#ifndef Q_OS_WIN
// Every file and folder under the home folder, with its size. Where the
// dialog is the desktop's own (GTK's), what the desktop keeps for all its
// programs is left out: its settings store (dconf), its bookmarks folder and
// its list of recent files are the desktop's, not this program's.
QStringList HomeContents(bool desktopDialog)
{
    const QStringList desktopPlaces{QStringLiteral("/.config/dconf"), QStringLiteral("/.cache/dconf"),
                                    QStringLiteral("/.config/gtk-3.0"), QStringLiteral("/.local/share")};
    QStringList contents;
    QDirIterator files(QDir::homePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        const QString place = file.filePath().mid(QDir::homePath().size());
        const auto inPlace = [&](const QString& desktopPlace) {
            return place == desktopPlace || place.startsWith(desktopPlace + QLatin1Char('/'));
        };
        const bool parent = std::any_of(desktopPlaces.begin(), desktopPlaces.end(), [&](const QString& p) {
            return p.startsWith(place + QLatin1Char('/'));
        });
        if (desktopDialog && (parent || std::any_of(desktopPlaces.begin(), desktopPlaces.end(), inPlace)))
            continue;
        contents << file.filePath() + QLatin1Char(' ') + QString::number(file.size());
    }
    contents.sort();
    return contents;
}
#endif

// What one listing has that the other has not.
QString Differences(const QStringList& before, const QStringList& after)
{
    QStringList differences;
    for (const QString& line : after) {
        if (!before.contains(line))
            differences << QStringLiteral("new: ") + line;
    }
    for (const QString& line : before) {
        if (!after.contains(line))
            differences << QStringLiteral("gone: ") + line;
    }
    return differences.join(QLatin1Char('\n'));
}

}  // namespace

class NoSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void pdfDialogLeavesNothing_data();
    void pdfDialogLeavesNothing();
};

void NoSettingsTest::pdfDialogLeavesNothing_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("a PDF exported") << true;
    QTest::newRow("the dialog cancelled") << false;
}

void NoSettingsTest::pdfDialogLeavesNothing()
{
    QFETCH(bool, accept);
    const std::optional<kestrova::Sheet> sheet = ShaftSheet();
    QVERIFY(sheet.has_value());
    QTemporaryDir outputs;  // outside the home folder
    QVERIFY(outputs.isValid());
    const QString pdf = QDir(outputs.path()).filePath(QStringLiteral("轴 计算书.pdf"));
    const QStringList settingsBefore = QtUserSettings();
#ifndef Q_OS_WIN
    // Under the GNOME desktop's theme the file dialog is GTK's.
    const bool desktopDialog = qgetenv("XDG_CURRENT_DESKTOP") == "GNOME";
    const QStringList homeBefore = HomeContents(desktopDialog);
#endif

    kestrova::SheetWindow window(*sheet);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Used from inside the dialog's own event loop, once it is there: Qt's
    // own dialog is given the name and closed as its buttons close it; a
    // platform's dialog (Windows' own under Wine on X) is closed by Qt, with
    // the name it was opened with.
    bool used = false;
    bool named = false;  // Qt's own dialog, given the name
    QTimer look;
    look.setInterval(50);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            const auto dialogs = window.findChildren<QFileDialog*>();
            if (dialogs.isEmpty() || dialogs.constFirst()->testOption(QFileDialog::DontUseNativeDialog))
                return;
            dialog = dialogs.constFirst();
        }
        look.stop();
        used = true;
        QDialog* const asDialog = dialog;  // QFileDialog's own accept() is not public
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); name && name->isVisible()) {
            name->setText(pdf);
            named = true;
            accept ? asDialog->accept() : asDialog->reject();
        } else {
            asDialog->done(accept ? QDialog::Accepted : QDialog::Rejected);
        }
    });
    look.start();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SheetPdf")), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(used, "no file dialog opened", 20000);
    if (accept && named)
        QTRY_VERIFY2(QFileInfo(pdf).size() > 0, "the PDF the user asked for was not written");
    window.close();

    const QString settingsChanged = Differences(settingsBefore, QtUserSettings());
    QVERIFY2(settingsChanged.isEmpty(), qPrintable(settingsChanged));
#ifndef Q_OS_WIN
    const QString homeChanged = Differences(homeBefore, HomeContents(desktopDialog));
    QVERIFY2(homeChanged.isEmpty(), qPrintable(homeChanged));
#endif
}

int main(int argc, char* argv[])
{
#ifndef Q_OS_WIN
    // A home of the test's own, settings and caches in it as by default.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
#endif
    // Started the way the program starts.
    kestrova::PrepareProgram();
    QApplication app(argc, argv);
    kestrova::StartProgram();
    NoSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nosettings.moc"
