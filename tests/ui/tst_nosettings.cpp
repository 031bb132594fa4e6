// The program's file dialogs (导出 PDF…, 保存 and 打开), opened and used,
// leave nothing of the user's behind: Qt's dialog saves its folder, history
// and view into the user's settings (QSettings(UserScope, "QtProject")) as
// it is destroyed. Those settings are compared before and after, and on
// Linux the whole home folder too (a home of the test's own). On Windows,
// Windows' own dialogs are used in the real program and the registry of
// the whole prefix compared by tests/windows/no_settings_test.sh.
#include "formdriver.h"
#include "calculations/shaft/shaftsheet.h"

#include "ui/programlaunch.h"
#include "ui/shaftpage.h"
#include "ui/sheetwindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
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

// Answers the next file dialog an owner opens, from inside the dialog's own
// event loop once it is there: Qt's own dialog is given the name and closed
// as its buttons close it; a platform's dialog (GTK's under the GNOME theme)
// is closed by Qt, with the name it was opened with. Either way the file the
// dialog then names is the one the user asked for.
class FileDialogAnswer {
public:
    FileDialogAnswer(QWidget* owner, const QString& name, bool accept)
    {
        m_look.setInterval(50);
        QObject::connect(&m_look, &QTimer::timeout, [this, owner, name, accept] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                const auto dialogs = owner->findChildren<QFileDialog*>();
                if (dialogs.isEmpty() || dialogs.constFirst()->testOption(QFileDialog::DontUseNativeDialog))
                    return;
                dialog = dialogs.constFirst();
            }
            m_look.stop();
            m_used = true;
            QDialog* const asDialog = dialog;  // QFileDialog's own accept() is not public
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            const bool ownDialog = edit != nullptr && edit->isVisible();
            if (ownDialog)
                edit->setText(name);
            if (accept)
                m_chosen = dialog->selectedFiles().value(0);
            if (ownDialog)
                accept ? asDialog->accept() : asDialog->reject();
            else
                asDialog->done(accept ? QDialog::Accepted : QDialog::Rejected);
        });
        m_look.start();
    }
    bool used() const { return m_used; }
    // The file an accepted dialog named.
    QString chosen() const { return m_chosen; }

private:
    QTimer m_look;
    bool m_used = false;
    QString m_chosen;
};

enum class DialogUse { ExportPdf, SavePage, OpenPage };

}  // namespace

Q_DECLARE_METATYPE(DialogUse)

class NoSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void fileDialogLeavesNothing_data();
    void fileDialogLeavesNothing();
};

void NoSettingsTest::fileDialogLeavesNothing_data()
{
    QTest::addColumn<DialogUse>("use");
    QTest::addColumn<bool>("accept");
    QTest::newRow("a PDF exported") << DialogUse::ExportPdf << true;
    QTest::newRow("the PDF dialog cancelled") << DialogUse::ExportPdf << false;
    QTest::newRow("a page saved") << DialogUse::SavePage << true;
    QTest::newRow("a page opened") << DialogUse::OpenPage << true;
    QTest::newRow("the open dialog cancelled") << DialogUse::OpenPage << false;
}

void NoSettingsTest::fileDialogLeavesNothing()
{
    QFETCH(DialogUse, use);
    QFETCH(bool, accept);
    const std::optional<kestrova::Sheet> sheet = use == DialogUse::ExportPdf ? ShaftSheet() : std::nullopt;
    QVERIFY(sheet.has_value() || use != DialogUse::ExportPdf);
    QTemporaryDir outputs;  // outside the home folder
    QVERIFY(outputs.isValid());
    const QString pdf = QDir(outputs.path()).filePath(QStringLiteral("轴 计算书.pdf"));
    const QString csv = QDir(outputs.path()).filePath(QStringLiteral("键 计算.csv"));
    if (use == DialogUse::OpenPage) {
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("扭矩,轴的直径\n300,40\n");
    }
    const QStringList settingsBefore = QtUserSettings();
#ifndef Q_OS_WIN
    // Under the GNOME desktop's theme the file dialog is GTK's.
    const bool desktopDialog = qgetenv("XDG_CURRENT_DESKTOP") == "GNOME";
    const QStringList homeBefore = HomeContents(desktopDialog);
#endif

    // What the user asked for is written, and is then taken away again for
    // the comparison.
    QString written;
    if (use == DialogUse::ExportPdf) {
        kestrova::SheetWindow window(*sheet);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const FileDialogAnswer answer(&window, pdf, accept);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SheetPdf")), Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(answer.used(), "no file dialog opened", 20000);
        written = answer.chosen();
        window.close();
    } else {
        FormDriver d;
        const bool save = use == DialogUse::SavePage;
        const FileDialogAnswer answer(&d.form(), csv, accept);
        d.click(save ? "SaveFile" : "OpenFile");
        QTRY_VERIFY2_WITH_TIMEOUT(answer.used(), "no file dialog opened", 20000);
        if (save)
            written = answer.chosen();
        else  // the key page with the file's torque, or as it started
            QCOMPARE(d.text("Text14") == QStringLiteral("300"), answer.chosen() == csv);
    }
    if (!written.isEmpty()) {
        QTRY_VERIFY2(QFileInfo(written).size() > 0, qPrintable(QStringLiteral("not written: ") + written));
        QVERIFY(QFile::remove(written));
    }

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
