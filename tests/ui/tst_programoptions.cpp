// The window program's command line, run as a user runs it: --help and
// --version print and end without a display, in the form kestrova-calc
// uses; an unknown option or a stray argument is refused instead of opening
// the window; Qt's own options still go to Qt.
#include "kestrova/version.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

struct Finished {
    int Status = -1;
    QString Out;
    QString Err;
};

// A run that does not end within the deadline has opened the window.
Finished Run(const QString& program, const QStringList& arguments, bool withDisplay, int deadline = 20000)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (withDisplay)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(deadline)) {
        process.kill();
        process.waitForFinished();
        Finished running;
        running.Err = QString::fromUtf8(process.readAllStandardError());
        return running;
    }
    Finished done;
    done.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    done.Out = QString::fromUtf8(process.readAllStandardOutput());
    done.Err = QString::fromUtf8(process.readAllStandardError());
    return done;
}

QString Window()
{
    return QStringLiteral(KESTROVA_WINDOW_PROGRAM);
}

}  // namespace

class ProgramOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void versionAsTheCommandLineToolPrintsIt();
    void helpPrintsTheUsage_data();
    void helpPrintsTheUsage();
    void otherArgumentsAreRefused_data();
    void otherArgumentsAreRefused();
    void aFileOpensTheWindow();
};

void ProgramOptionsTest::versionAsTheCommandLineToolPrintsIt()
{
    const Finished calc = Run(QStringLiteral(KESTROVA_CALC_PROGRAM), {QStringLiteral("--version")}, false);
    QCOMPARE(calc.Status, 0);
    QVERIFY(calc.Out.startsWith(QStringLiteral("kestrova-calc ")));
    const QString expected = QStringLiteral("kestrova ") + calc.Out.mid(QStringLiteral("kestrova-calc ").size());
    QCOMPARE(expected, QStringLiteral("kestrova " KESTROVA_VERSION "\n"));
    for (const QStringList& arguments : {QStringList{QStringLiteral("--version")},
                                         QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                                                     QStringLiteral("--version")}}) {
        const Finished done = Run(Window(), arguments, false);
        QCOMPARE(done.Status, 0);
        QCOMPARE(done.Out, expected);
        QCOMPARE(done.Err, QString());
    }
}

void ProgramOptionsTest::helpPrintsTheUsage_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("-h") << "-h";
}

void ProgramOptionsTest::helpPrintsTheUsage()
{
    QFETCH(QString, option);
    const Finished done = Run(Window(), {option}, false);
    QCOMPARE(done.Status, 0);
    QVERIFY2(done.Out.startsWith(QStringLiteral("Usage: kestrova [FILE]\n")), qPrintable(done.Out));
    for (const char* named : {"  --help ", "  --version ", "kestrova-calc"})
        QVERIFY2(done.Out.contains(QLatin1String(named)), named);
    QCOMPARE(done.Err, QString());
}

void ProgramOptionsTest::otherArgumentsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("unknown option") << QStringList{"--verison"} << "kestrova: unknown option \"--verison\"";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "kestrova: unknown option \"-x\"";
    QTest::newRow("a second file") << QStringList{"a.csv", "b.csv"} << "kestrova: unexpected argument \"b.csv\"";
    QTest::newRow("an option after the file") << QStringList{"a.csv", "--frob"} << "kestrova: unknown option \"--frob\"";
    QTest::newRow("after Qt's own option")
        << QStringList{"-style", "fusion", "--frob"} << "kestrova: unknown option \"--frob\"";
}

void ProgramOptionsTest::otherArgumentsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const Finished done = Run(Window(), arguments, true);
    QCOMPARE(done.Status, 2);
    QCOMPARE(done.Out, QString());
    QVERIFY2(done.Err.contains(said + QStringLiteral(" (kestrova --help tells more)\n")), qPrintable(done.Err));
}

void ProgramOptionsTest::aFileOpensTheWindow()
{
    // Not refused: the window opens, and the run lasts until it is closed.
    const Finished done = Run(Window(), {QStringLiteral("no-such-table.csv")}, true, 5000);
    QCOMPARE(done.Status, -1);
    QVERIFY2(!done.Err.contains(QStringLiteral("kestrova:")), qPrintable(done.Err));
}

QTEST_GUILESS_MAIN(ProgramOptionsTest)
#include "tst_programoptions.moc"
