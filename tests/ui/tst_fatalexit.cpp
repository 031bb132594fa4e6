// A calculation that breaks on extreme values which passed validation ends
// the real process: one critical box titled Kestrova, then a plain exit with
// a failure code, and no second message and no crash. Each case runs in a
// child process of this test, with the window's real way of ending.
#include "formdriver.h"

#include "fonts/ownfonts.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>

using kestrova::testing::FormDriver;
using kestrova::testing::KeyField;
using kestrova::testing::SeenBox;
using kestrova::testing::ShaftField;
using kestrova::testing::SplineField;

namespace {

const char* const ChildVariable = "KESTROVA_FATAL_CHILD";

struct Scenario {
    const char* Name;
    int Page;
    QStringList Clicks;
    QStringList Fields;
    QStringList Texts;
};

const QList<Scenario>& Scenarios()
{
    static const QList<Scenario> scenarios{
        {"spline", 0, {}, {SplineField("Torque"), SplineField("WorkingLength")}, {"3e38", "0.001"}},
        {"key", 1, {"Option11"}, {KeyField("Torque"), KeyField("WorkingLength")}, {"3e38", "0.001"}},
        {"shaft", 2, {"Option24"}, {ShaftField("OuterDiameter")}, {"1e-30"}},
    };
    return scenarios;
}

const char* IconName(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical: return "critical";
    case QMessageBox::Warning: return "warning";
    case QMessageBox::Information: return "information";
    default: return "other";
    }
}

// The child: every box it sees goes to standard output at once, because the
// process may end before anything else could be written.
// The child of a clean end: Esc, then the event loop, which the window's
// ending leaves, so that the program ends as Qt shuts down.
int RunExitChild()
{
    FormDriver d(FormDriver::Ending::Real);
    QMetaObject::invokeMethod(&d.form(), [&d] { d.press(Qt::Key_Escape); }, Qt::QueuedConnection);
    const int code = QApplication::exec();
    std::printf("left the event loop with %d\n", code);
    std::fflush(stdout);
    return code;
}

int RunChild(const QString& name)
{
    if (name == QLatin1String("exit"))
        return RunExitChild();
    for (const Scenario& s : Scenarios()) {
        if (name != QLatin1String(s.Name))
            continue;
        FormDriver d(FormDriver::Ending::Real);
        d.onEachBox([](const SeenBox& box) {
            std::printf("box|%s|%s|%s\n", IconName(box.Icon), qPrintable(box.Title), qPrintable(box.Text));
            std::fflush(stdout);
        });
        d.clickTab(s.Page);
        d.prepare(s.Clicks, s.Fields, s.Texts);
        std::printf("ready\n");
        std::fflush(stdout);
        d.press(Qt::Key_Return);
        std::printf("still running\n");
        return 3;
    }
    return 4;
}

// The child's output with LF line ends: on Windows its standard output is
// in text mode and ends lines in CR LF.
QString OutputOf(QProcess& child)
{
    return QString::fromUtf8(child.readAllStandardOutput()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

}  // namespace

class FatalExitTest : public QObject {
    Q_OBJECT
private slots:
    void endsTheProcessAfterOneBox_data();
    void endsTheProcessAfterOneBox();
    void closingLeavesTheEventLoop();
};

void FatalExitTest::endsTheProcessAfterOneBox_data()
{
    QTest::addColumn<QString>("scenario");
    for (const Scenario& s : Scenarios())
        QTest::newRow(s.Name) << QString::fromLatin1(s.Name);
}

void FatalExitTest::endsTheProcessAfterOneBox()
{
    QFETCH(QString, scenario);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildVariable), scenario);
    // The child ends on the platform the test runs on, X server included.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));

    const QStringList lines = OutputOf(child).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{"ready", "box|critical|Kestrova|溢出"}));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
}

// Esc ends the program through Qt's own shutdown, not by cutting the
// process short: that is what keeps a copied sheet on the clipboard.
void FatalExitTest::closingLeavesTheEventLoop()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildVariable), QStringLiteral("exit"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(OutputOf(child), QStringLiteral("left the event loop with 0\n"));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char* argv[])
{
    // Started the way the program starts.
    kestrova::PrepareOwnFonts();
    QApplication app(argc, argv);
    kestrova::InstallOwnFonts();
    if (qEnvironmentVariableIsSet(ChildVariable))
        return RunChild(qEnvironmentVariable(ChildVariable));
    FatalExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fatalexit.moc"
