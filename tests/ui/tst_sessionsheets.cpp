// The sheets of a session: sheet windows that stay open beside the program's
// window, each on its own run; the title block typed in one offered in the
// next, and kept nowhere but in memory; the list of the session's sheets and
// the one PDF made of some of them.
#include "formdriver.h"
#include "pdftext.h"
#include "plaintext.h"
#include "programstart.h"

#include "report/sheetsummary.h"
#include "ui/sessionsheets.h"
#include "ui/sessionsheetsdialog.h"
#include "ui/sessiontitleblock.h"
#include "ui/sheetwindow.h"

#include <QApplication>
#include <QWindow>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

using kestrova::SessionSheets;
using kestrova::SessionSheetsDialog;
using kestrova::Sheet;
using kestrova::SheetWindow;
using kestrova::testing::FormDriver;
using kestrova::testing::PdfText;
using kestrova::testing::SplineField;
using kestrova::testing::WithoutWhiteSpace;

namespace {

// The sheet windows on screen, in the order they were opened.
QList<SheetWindow*> OpenSheets(FormDriver& d)
{
    QList<SheetWindow*> open;
    for (SheetWindow* window : d.form().findChildren<SheetWindow*>(QString(), Qt::FindDirectChildrenOnly))
        if (window->isVisible())
            open << window;
    return open;
}

QString SheetText(const SheetWindow* window)
{
    return WithoutWhiteSpace(window->findChild<QTextBrowser*>(QStringLiteral("SheetText"))->toPlainText());
}

QLineEdit* BlockField(const SheetWindow* window, const char* name)
{
    return window->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Types into a title block field as a user does: key by key.
void TypeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
}

// Waits until the window is the one that takes the keys. A window counts
// as active also while a window opened from it has the keys (qWaitForWindowActive),
// which a sheet window is.
bool HasTheKeyboard(QWidget* window)
{
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

// Waits until that many sheet windows are open, the newest of them the
// active window, as the window manager makes a window that opens (at its
// own moment, which would otherwise take the keyboard from the program's
// window in the middle of a case).
bool SheetOpens(FormDriver& d, qsizetype count)
{
    if (!QTest::qWaitFor([&] { return OpenSheets(d).size() == count; }))
        return false;
    return HasTheKeyboard(OpenSheets(d).back());
}

// The program's window brought back to the front, as a user clicks it.
bool BackToTheForm(FormDriver& d)
{
    d.form().activateWindow();
    return HasTheKeyboard(&d.form());
}

SessionSheetsDialog* SessionList(FormDriver& d)
{
    return d.form().findChild<SessionSheetsDialog*>(QString(), Qt::FindDirectChildrenOnly);
}

// Waits until the session's list is open and, as the window manager makes
// a window that opens, takes the keys.
bool ListOpens(FormDriver& d)
{
    return QTest::qWaitFor([&d] { return SessionList(d) && SessionList(d)->isVisible(); })
           && HasTheKeyboard(SessionList(d));
}

// Every file and folder under the folder, with its size and its time.
QStringList Contents(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

// Presses a button of the named dialog once it has opened, from inside the
// dialog's own event loop.
class PressWhenOpen : public QObject {
public:
    PressWhenOpen(const QString& dialogName, const QString& buttonName) : m_dialog(dialogName), m_button(buttonName)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool Pressed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == m_dialog)
            QMetaObject::invokeMethod(
                this,
                [this, dialog = QPointer<QObject>(watched)] {
                    auto* button = dialog ? dialog->findChild<QPushButton*>(m_button) : nullptr;
                    if (!button || !button->isEnabled())
                        return;
                    Pressed = true;
                    QTest::mouseClick(button, Qt::LeftButton);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    QString m_dialog;
    QString m_button;
};

QStringList KeptTitles(FormDriver& d)
{
    QStringList titles;
    for (const kestrova::SessionSheet& kept : d.form().sessionSheets().sheets())
        titles << QString::fromStdString(kept.Content.Title);
    return titles;
}

}  // namespace

class SessionSheetsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void twoSheetWindowsEachKeepTheirRun();
    void theSameRunsWindowIsRaised();
    void closingTheWindowClosesTheSheets();
    void titleBlockIsOfferedInTheNextWindowAndKeptNowhere();
    void listShowsEverySheetComputed();
    void listKeepsTheLatestSheetsOnly();
    void acceptedProposalJoinsTheSession_data();
    void acceptedProposalJoinsTheSession();
    void onePdfOfThreeSheets();

private:
    QTemporaryDir m_home;
};

void SessionSheetsTest::initTestCase()
{
    // The session's home is a folder of its own, so that a test can tell
    // that nothing was written there.
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
}

void SessionSheetsTest::twoSheetWindowsEachKeepTheirRun()
{
    FormDriver d;
    d.clickTab(0);
    d.click("Command1");
    d.click("SplineSheet");
    QVERIFY(SheetOpens(d, 1));
    // Not modal: the program's window goes on taking the user's work.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(BackToTheForm(d));
    d.enter(SplineField("Torque"), QStringLiteral("500"));
    d.click("Command1");
    QTRY_COMPARE(d.text(SplineField("CrushStress")), QStringLiteral("100.781"));
    d.click("SplineSheet");
    QVERIFY(SheetOpens(d, 2));
    QVERIFY(d.takeBoxes().isEmpty());

    const QList<SheetWindow*> open = OpenSheets(d);
    QVERIFY(SheetText(open[0]).contains(QStringLiteral("89.957")));
    QVERIFY(!SheetText(open[0]).contains(QStringLiteral("100.781")));
    QVERIFY(SheetText(open[1]).contains(QStringLiteral("100.781")));
    // Cascaded: the later one does not hide the earlier one exactly.
    const QPoint step = open[1]->frameGeometry().topLeft() - open[0]->frameGeometry().topLeft();
    QVERIFY2(step.x() != 0 || step.y() != 0, qPrintable(QStringLiteral("%1,%2").arg(step.x()).arg(step.y())));
}

void SessionSheetsTest::theSameRunsWindowIsRaised()
{
    FormDriver d;
    d.clickTab(1);
    d.click("Command1");
    d.click("KeySheet");
    QVERIFY(SheetOpens(d, 1));
    SheetWindow* first = OpenSheets(d).front();
    // Pressed again on the same run: no second window of it.
    QVERIFY(BackToTheForm(d));
    d.click("KeySheet");
    QCOMPARE(OpenSheets(d), QList<SheetWindow*>{first});
    // Closed, it opens again.
    first->close();
    QTRY_VERIFY(OpenSheets(d).isEmpty());
    QVERIFY(BackToTheForm(d));
    d.click("KeySheet");
    QVERIFY(SheetOpens(d, 1));
    // A new run of the same figures is another run: a window of its own.
    QVERIFY(BackToTheForm(d));
    d.click("Command1");
    d.click("KeySheet");
    QVERIFY(SheetOpens(d, 2));
}

void SessionSheetsTest::closingTheWindowClosesTheSheets()
{
    FormDriver d;
    d.click("Command1");
    d.click("ShaftSheet");
    QVERIFY(SheetOpens(d, 1));
    QVERIFY(BackToTheForm(d));
    d.press(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(ListOpens(d));
    d.form().close();
    QCOMPARE(d.EndCalls, 1);
    QTRY_VERIFY(OpenSheets(d).isEmpty());
    QTRY_VERIFY(!SessionList(d));
}

void SessionSheetsTest::titleBlockIsOfferedInTheNextWindowAndKeptNowhere()
{
    const QStringList before = Contents(m_home.path());
    {
        FormDriver d;
        d.clickTab(0);
        d.click("Command1");
        d.click("SplineSheet");
        QVERIFY(SheetOpens(d, 1));
        SheetWindow* first = OpenSheets(d).front();
        QCOMPARE(BlockField(first, "SheetProject")->text(), QString());
        TypeInto(BlockField(first, "SheetProject"), QStringLiteral("减速器 KX-7"));
        TypeInto(BlockField(first, "SheetDesignedBy"), QStringLiteral("王工"));
        QCOMPARE(d.form().sessionTitleBlock().entries().Project, std::string("减速器 KX-7"));

        // The next sheet, of another page, while the first is still open.
        QVERIFY(BackToTheForm(d));
        d.clickTab(1);
        d.click("Command1");
        d.click("KeySheet");
        QVERIFY(SheetOpens(d, 2));
        SheetWindow* second = OpenSheets(d).back();
        QCOMPARE(BlockField(second, "SheetProject")->text(), QStringLiteral("减速器 KX-7"));
        QCOMPARE(BlockField(second, "SheetDesignedBy")->text(), QStringLiteral("王工"));
        QCOMPARE(BlockField(second, "SheetPart")->text(), QString());
        QCOMPARE(QString::fromStdString(second->titleBlock().Project), QStringLiteral("减速器 KX-7"));

        // Changed in the second, it is offered so in the third; the first
        // keeps what its user typed there.
        TypeInto(BlockField(second, "SheetDesignedBy"), QStringLiteral("李工"));
        QCOMPARE(BlockField(first, "SheetDesignedBy")->text(), QStringLiteral("王工"));
        QVERIFY(BackToTheForm(d));
        d.clickTab(2);
        QCOMPARE(d.page(), 2);
        d.click("Command1");
        QVERIFY(d.find<QPushButton>("ShaftSheet")->isEnabled());
        d.click("ShaftSheet");
        QVERIFY(SheetOpens(d, 3));
        QCOMPARE(BlockField(OpenSheets(d).back(), "SheetDesignedBy")->text(), QStringLiteral("李工"));
        d.form().close();
        QTRY_VERIFY(OpenSheets(d).isEmpty());
    }
    // Nothing of it was written into the home folder.
    QCOMPARE(Contents(m_home.path()), before);

    // A new session starts with an empty title block.
    FormDriver d;
    d.click("Command1");
    d.click("ShaftSheet");
    QVERIFY(SheetOpens(d, 1));
    QCOMPARE(BlockField(OpenSheets(d).front(), "SheetProject")->text(), QString());
}

void SessionSheetsTest::listShowsEverySheetComputed()
{
    FormDriver d;
    d.clickTab(0);
    d.click("Command1");
    // A run that only warns makes no sheet.
    d.click("Option2");
    d.enter(SplineField("MajorDiameter"), QStringLiteral("20"));
    d.click("Command1");
    QCOMPARE(d.takeBoxes().size(), 1);
    d.clickTab(1);
    d.click("Command1");
    d.clickTab(2);
    d.click("Command1");
    QCOMPARE(d.form().sessionSheets().sheets().size(), std::size_t(3));

    d.click("ShaftSheet");
    QVERIFY(SheetOpens(d, 1));
    QTest::mouseClick(OpenSheets(d).front()->findChild<QPushButton*>(QStringLiteral("SheetSessionList")),
                      Qt::LeftButton);
    QVERIFY(ListOpens(d));
    auto* list = SessionList(d)->findChild<QTreeWidget*>(QStringLiteral("SessionSheetList"));
    QCOMPARE(list->topLevelItemCount(), 3);
    const auto line = [list](int row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            if (column != 1)  // the time of day
                cells << list->topLevelItem(row)->text(column);
        return cells;
    };
    QCOMPARE(line(0), (QStringList{"1", "", "花键联接强度校核计算书", "σp = 89.957 MPa ≤ [σp] = 140 MPa", "强度足够!"}));
    QCOMPARE(line(1), (QStringList{"2", "", "键联接强度校核计算书", "σp = 179.556 MPa ≤ [σp] = 200 MPa", "强度足够!"}));
    QCOMPARE(line(2).mid(0, 3), (QStringList{"3", "", "轴径估算计算书"}));
    QVERIFY2(line(2).at(3).contains(QStringLiteral("36.731")), qPrintable(line(2).join(QLatin1Char('|'))));
    // A sheet is labelled by the part and the place typed in its window.
    TypeInto(BlockField(OpenSheets(d).front(), "SheetPart"), QStringLiteral("A-12"));
    TypeInto(BlockField(OpenSheets(d).front(), "SheetPosition"), QStringLiteral("输出轴"));
    QCOMPARE(list->topLevelItem(2)->text(2), QStringLiteral("A-12 输出轴"));
    QCOMPARE(list->topLevelItem(0)->text(2), QString());
    // It follows the session: a later run adds its line to the open list.
    d.form().Command1_Click();
    QCOMPARE(list->topLevelItemCount(), 4);
    QVERIFY(!SessionList(d)->findChild<QPushButton*>(QStringLiteral("SessionSheetsPdf"))->isEnabled());
    list->topLevelItem(3)->setCheckState(0, Qt::Checked);
    QVERIFY(SessionList(d)->findChild<QPushButton*>(QStringLiteral("SessionSheetsPdf"))->isEnabled());
    // Asked for again, the same list comes to the front.
    SessionSheetsDialog* shown = SessionList(d);
    d.press(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(d.form().findChildren<SessionSheetsDialog*>().size(), 1);
    QCOMPARE(SessionList(d), shown);
}

void SessionSheetsTest::listKeepsTheLatestSheetsOnly()
{
    SessionSheets sheets;
    SessionSheetsDialog dialog(sheets);
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("SessionSheetList"));
    const std::size_t made = SessionSheets::Capacity + 5;
    for (std::size_t i = 1; i <= made; ++i) {
        Sheet sheet;
        sheet.Title = "第 " + std::to_string(i) + " 份";
        QCOMPARE(sheets.add(sheet), std::uint64_t(i));
    }
    QCOMPARE(sheets.sheets().size(), SessionSheets::Capacity);
    QCOMPARE(sheets.sheets().front().Id, std::uint64_t(6));
    QVERIFY(sheets.find(5) == nullptr);
    QCOMPARE(sheets.find(6)->Content.Title, std::string("第 6 份"));
    QCOMPARE(sheets.find(made)->Content.Title, "第 " + std::to_string(made) + " 份");
    // Dated the day they were made.
    QCOMPARE(QString::fromStdString(sheets.find(made)->Content.Block.Date), QDate::currentDate().toString(Qt::ISODate));
    QCOMPARE(std::size_t(list->topLevelItemCount()), SessionSheets::Capacity);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("6"));
}

void SessionSheetsTest::acceptedProposalJoinsTheSession_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("key") << 1 << "StandardKey" << "StandardKeyDialog" << "StandardKeyAccept"
                         << QStringList{"标准平键选用计算书", "键联接强度校核计算书"};
    QTest::newRow("spline") << 0 << "StandardSpline" << "StandardSplineDialog" << "StandardSplineAccept"
                            << QStringList{"标准花键选用计算书", "花键联接强度校核计算书"};
    QTest::newRow("diameter") << 2 << "StandardDiameter" << "StandardDiameterDialog" << "StandardDiameterAccept"
                              << QStringList{"标准轴径选用计算书", "轴的工作应力计算书"};
    QTest::newRow("key, cancelled") << 1 << "StandardKey" << "StandardKeyDialog" << "StandardKeyCancel"
                                    << QStringList{};
}

// The proposal the user takes is a sheet of the session, before the check
// it leads to.
void SessionSheetsTest::acceptedProposalJoinsTheSession()
{
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, dialogName);
    QFETCH(QString, press);
    QFETCH(QStringList, kept);
    FormDriver d;
    d.clickTab(tab);
    PressWhenOpen answer(dialogName, press);
    d.click(button.toLatin1());
    QVERIFY(answer.Pressed);
    QTRY_COMPARE(KeptTitles(d), kept);
    QVERIFY(d.takeBoxes().isEmpty());
}

void SessionSheetsTest::onePdfOfThreeSheets()
{
    FormDriver d;
    for (const int page : {0, 1, 2}) {
        d.clickTab(page);
        d.click("Command1");
    }
    // The shaft's check after its estimate; the estimate is not chosen.
    d.click("Option24");
    d.click("Command1");
    QVERIFY(d.takeBoxes().isEmpty());
    // The spline's title block edited in its window: its own. The key's
    // window never opens: the session's. The shaft check's window opens
    // with the session's entries, then they are edited.
    d.clickTab(0);
    d.click("SplineSheet");
    QVERIFY(SheetOpens(d, 1));
    TypeInto(BlockField(OpenSheets(d).front(), "SheetPart"), QStringLiteral("S-1"));
    QVERIFY(BackToTheForm(d));
    d.clickTab(2);
    d.click("ShaftSheet");
    QVERIFY(SheetOpens(d, 2));
    SheetWindow* shaft = OpenSheets(d).back();
    QCOMPARE(BlockField(shaft, "SheetPart")->text(), QStringLiteral("S-1"));
    TypeInto(BlockField(shaft, "SheetPart"), QStringLiteral("A-12"));
    TypeInto(BlockField(shaft, "SheetProject"), QStringLiteral("减速器KX7"));
    TypeInto(BlockField(shaft, "SheetCheckedBy"), QStringLiteral("赵工"));

    QVERIFY(BackToTheForm(d));
    d.press(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(ListOpens(d));
    SessionSheetsDialog* dialog = SessionList(d);
    auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("SessionSheetList"));
    QCOMPARE(list->topLevelItemCount(), 4);
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("S-1"));
    QCOMPARE(list->topLevelItem(1)->text(2), QString());
    QCOMPARE(list->topLevelItem(3)->text(2), QStringLiteral("A-12"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("SessionSheetsAll")), Qt::LeftButton);
    list->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString suggested;
    dialog->setChooseFile([&](QWidget*, const QString& name) {
        suggested = name;
        return folder.filePath(QStringLiteral("本次"));
    });
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("SessionSheetsPdf")), Qt::LeftButton);
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("计算书汇总.pdf"));
    const QString file = folder.filePath(QStringLiteral("本次.pdf"));
    QVERIFY(QFileInfo(file).isFile());
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("SessionSheetsStatus"))->text().contains(QStringLiteral("本次.pdf")));

    const QString whole = PdfText(file);
    const int pages = int(whole.count(QLatin1Char('\f')));
    QVERIFY2(pages >= 4, qPrintable(whole));
    // The summary first, one line a chosen sheet; the estimate is not in it.
    const QString summary = WithoutWhiteSpace(PdfText(file, {QStringLiteral("-raw")}, 1, 1));
    QVERIFY2(summary.contains(WithoutWhiteSpace(kestrova::SummaryTitle())), qPrintable(summary));
    QVERIFY(summary.contains(WithoutWhiteSpace(QStringLiteral("σp = 89.957 MPa ≤ [σp] = 140 MPa"))));
    QVERIFY(summary.contains(WithoutWhiteSpace(QStringLiteral("σp = 179.556 MPa ≤ [σp] = 200 MPa"))));
    QVERIFY(summary.contains(QStringLiteral("轴的工作应力计算书")));
    QVERIFY(!whole.contains(QStringLiteral("轴径估算计算书")));
    // One numbering through the document.
    for (int page = 1; page <= pages; ++page) {
        const QString text = WithoutWhiteSpace(PdfText(file, {QStringLiteral("-raw")}, page, page));
        QVERIFY2(text.contains(QStringLiteral("第%1页共%2页").arg(page).arg(pages)), qPrintable(text));
    }
    // Then the sheets in the order they were made, each under its title block.
    QStringList titles;
    for (int page = 2; page <= pages; ++page) {
        const QString text = WithoutWhiteSpace(PdfText(file, {QStringLiteral("-raw")}, page, page));
        for (const QString& title : {QStringLiteral("花键联接强度校核计算书"), QStringLiteral("键联接强度校核计算书"),
                                     QStringLiteral("轴的工作应力计算书")})
            if (text.startsWith(title) && !titles.contains(title))
                titles << title;
        const bool spline = titles.size() == 1;
        QVERIFY2(text.contains(QStringLiteral("S-1")) == spline, qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("减速器KX7")) != spline, qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("赵工")) != spline, qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("A-12")) != spline, qPrintable(text));
    }
    QCOMPARE(titles, (QStringList{"花键联接强度校核计算书", "键联接强度校核计算书", "轴的工作应力计算书"}));
}

KESTROVA_WINDOW_TEST_MAIN(SessionSheetsTest)
#include "tst_sessionsheets.moc"
