// The calculation sheet from the window: which run each page's 计算书 button
// shows, when it can be pressed, where it sits in the keyboard order, how
// it behaves with a rejected field, and what the sheet window's copy and
// PDF export deliver.
#include "formdriver.h"
#include "pdftext.h"
#include "plaintext.h"
#include "programstart.h"
#include "workedexamples.h"
#include "calculations/spline/splinesheet.h"

#include "core/sheettext.h"
#include "report/sheetfont.h"
#include "report/sheethtml.h"
#include "report/sheetpage.h"
#include "report/sheetpdf.h"
#include "ui/readablecolour.h"
#include "ui/keypage.h"
#include "ui/shaftpage.h"
#include "ui/sheetwindow.h"
#include "ui/splinepage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QSysInfo>

#include <functional>
#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using kestrova::Sheet;
using kestrova::SheetWindow;
using kestrova::testing::FormDriver;
using kestrova::testing::KeyField;
using kestrova::testing::ModalWatch;
using kestrova::testing::PdfText;
using kestrova::testing::SeenBox;
using kestrova::testing::ShaftField;
using kestrova::testing::SplineField;
using kestrova::testing::WithoutWhiteSpace;

namespace {

const QString Sufficient = QStringLiteral("强度足够!");


QString PlainText(const Sheet& sheet)
{
    return QString::fromStdString(kestrova::SheetPlainText(sheet));
}

// What a sheet window showed while it was open.
struct SeenSheet {
    QString Title;
    QString Text;  // the rendered sheet's text, without white space and the drawing's place
    bool HasDrawing = false;
};

// Meets sheet windows as a user would see them: each one that opens is
// read, handed to `inside` (which may press its buttons), then closed with
// Esc, once the call that opened it has returned. The windows are not
// modal: the call that opens one returns at once.
class SheetWatcher : public QObject {
public:
    explicit SheetWatcher(std::function<void(SheetWindow&)> inside = {}) : m_inside(std::move(inside))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    QVector<SeenSheet> Seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* window = qobject_cast<SheetWindow*>(watched))
                QMetaObject::invokeMethod(
                    this, [this, opened = QPointer<SheetWindow>(window)] { look(opened); }, Qt::QueuedConnection);
        return false;
    }

private:
    void look(SheetWindow* window)
    {
        if (!window || !window->isVisible())
            return;
        read(*window);
        if (m_inside)
            m_inside(*window);
        // Closed whatever was found, so that a failed check cannot leave the
        // window open for the next case.
        QTest::keyClick(window, Qt::Key_Escape);
    }

    void read(SheetWindow& window)
    {
        QCOMPARE(window.objectName(), QStringLiteral("CalculationSheet"));
        auto* text = window.findChild<QTextBrowser*>(QStringLiteral("SheetText"));
        QVERIFY(text);
        const QString shown = WithoutWhiteSpace(text->toPlainText()).remove(QChar::ObjectReplacementCharacter);
        Seen.append({window.windowTitle(), shown, kestrova::HasSheetDrawing(*text->document())});
        QVERIFY(text->isReadOnly());
        // Shown from its title, and whole across: it is laid out as wide as on paper.
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    }

    std::function<void(SheetWindow&)> m_inside;
};

// The sheet of a page's last computed run, as the page builds it.
std::optional<Sheet> PageSheet(FormDriver& d, const QString& button)
{
    if (button == QLatin1String("SplineSheet"))
        return d.form().findChild<kestrova::SplinePage*>()->sheet();
    if (button == QLatin1String("KeySheet"))
        return d.form().findChild<kestrova::KeyPage*>()->sheet();
    return d.form().findChild<kestrova::ShaftPage*>()->sheet();
}

// Answers the modal message boxes of a sheet window with one button, and
// notes what they said.
class BoxAnswer {
public:
    explicit BoxAnswer(QMessageBox::StandardButton answer)
        : m_answer(answer), m_watch(ModalWatch::every<QMessageBox>([this](QMessageBox* box) {
              Boxes.append({box->windowTitle(), box->text(), box->icon()});
              QAbstractButton* button = box->button(m_answer);
              (button ? button : box->button(QMessageBox::Ok))->click();
          }))
    {
    }
    QVector<SeenBox> Boxes;

private:
    QMessageBox::StandardButton m_answer;
    std::unique_ptr<ModalWatch> m_watch;
};

// The spline page's worked example as the window computes it at start.
Sheet SplineDefaults()
{
    const kestrova::SplineInput in = kestrova::examples::Spline();
    return kestrova::SplineSheet(in, kestrova::RunSplineCheck(in));
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}  // namespace

class SheetTest : public QObject {
    Q_OBJECT
private slots:
    void sheetShowsTheRunsNumbers_data();
    void sheetShowsTheRunsNumbers();
    void sheetDescribesTheRunNotTheFieldsNow_data();
    void sheetDescribesTheRunNotTheFieldsNow();
    void buttonWaitsForAComputedRun();
    void accessKeyOpensTheSheetOfThePageInFront();
    void enterOnTheSheetButtonRunsTheCheck();
    void sheetButtonsComeLastInTheKeyboardOrder_data();
    void sheetButtonsComeLastInTheKeyboardOrder();
    void rejectedFieldOpensNoSheet_data();
    void rejectedFieldOpensNoSheet();
    void copyPutsHtmlAndPlainText();
    void pdfExportWritesTheSheet();
    void pdfExportSaysWhereTheFileWent_data();
    void pdfExportSaysWhereTheFileWent();
    void pdfExportThatFailsWarnsAndLeavesNoFile_data();
    void pdfExportThatFailsWarnsAndLeavesNoFile();
    void pdfExportReplacesOnlyWhenConfirmed_data();
    void pdfExportReplacesOnlyWhenConfirmed();
    void pdfExportOntoAFileInUseSaysSo();
    void escClosesTheSheetWindow();
    void enterInTheTitleBlockGoesToTheNextField_data();
    void enterInTheTitleBlockGoesToTheNextField();
    void sheetKeepsItsFontWhenTheProgramsFontsChange();
    void titleBlockFieldsGoOnThePaper();
    void sheetFollowsADarkPalette();
    void pageKeysMoveThroughTheSheet();
    void screenReadersGetHeadedLines();
    void exportErrorWrapsALongPath();
};

void SheetTest::sheetShowsTheRunsNumbers_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("resultFields");  // the window's results, each found on the sheet
    QTest::addColumn<QStringList>("onSheet");

    QTest::newRow("spline, table allowable")
        << 0 << QStringList{} << QStringList{} << QStringList{} << "SplineSheet" << QStringList{SplineField("CrushStress"), SplineField("UserAllowCrush")}
        << QStringList{"σp = 89.957 MPa ≤ [σp] = 140 MPa", "[σp] = 140 MPa", "查表", "联接方式：静联接",
                       "使用和制造情况：中等", "齿面热处理情况：经热处理", "结论：", Sufficient};
    QTest::newRow("spline, user allowable")
        << 0 << QStringList{"Check1"} << QStringList{SplineField("UserAllowCrush")} << QStringList{"95.5"} << "SplineSheet"
        << QStringList{SplineField("CrushStress")} << QStringList{"[σp] = 95.5 MPa", "用户输入", Sufficient};
    QTest::newRow("key, table allowables")
        << 1 << QStringList{} << QStringList{} << QStringList{} << "KeySheet"
        << QStringList{KeyField("CrushStress"), KeyField("ShearStress"), KeyField("UserAllowCrush"), KeyField("UserAllowShear")}
        << QStringList{"σp = 179.556 MPa ≤ [σp] = 200 MPa", "τ = 89.778 MPa ≤ [τ] = 100 MPa", "查表",
                       "联接方式：静联接", "载荷性质：轻微冲击", Sufficient};
    QTest::newRow("key, user allowables")
        << 1 << QStringList{"Check2"} << QStringList{KeyField("UserAllowCrush"), KeyField("UserAllowShear")} << QStringList{"150", "80"} << "KeySheet"
        << QStringList{KeyField("CrushStress"), KeyField("ShearStress")} << QStringList{"[σp] = 150 MPa", "[τ] = 80 MPa", "用户输入", "强度不够!"};
    QTest::newRow("shaft estimate") << 2 << QStringList{} << QStringList{} << QStringList{} << "ShaftSheet"
                                    << QStringList{ShaftField("OuterDiameter")} << QStringList{"36.731 mm", "[τ] = 45 MPa"};
    QTest::newRow("shaft check") << 2 << QStringList{"Option24"} << QStringList{} << QStringList{} << "ShaftSheet"
                                 << QStringList{ShaftField("WorkingStress")} << QStringList{"35.492", Sufficient};
}

void SheetTest::sheetShowsTheRunsNumbers()
{
    QFETCH(int, page);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QString, button);
    QFETCH(QStringList, resultFields);
    QFETCH(QStringList, onSheet);

    FormDriver d;
    d.clickTab(page);
    d.prepare(clicks, fields, texts);
    d.click("Command1");
    QVERIFY(d.takeBoxes().isEmpty());

    SheetWatcher watcher;
    d.click(button.toLatin1());
    QTRY_COMPARE(watcher.Seen.size(), 1);
    const SeenSheet& seen = watcher.Seen.front();
    const std::optional<Sheet> sheet = PageSheet(d, button);
    QVERIFY(sheet);
    QCOMPARE(seen.Title, QString::fromStdString(sheet->Title) + QStringLiteral(" - Kestrova"));
    QVERIFY(seen.HasDrawing);
    // All of the run's sheet and nothing else, whatever the layout.
    QCOMPARE(seen.Text, WithoutWhiteSpace(PlainText(*sheet)));
    const QString plain = PlainText(*sheet);
    for (const QString& field : resultFields)
        QVERIFY2(plain.contains(d.text(field.toLatin1())), qPrintable(field + QStringLiteral(": ") + d.text(field.toLatin1())));
    for (const QString& expected : onSheet)
        QVERIFY2(plain.contains(expected), qPrintable(expected));
    QCOMPARE(d.takeBoxes().size(), 0);
    // Esc closed the sheet window only.
    QCOMPARE(d.EndCalls, 0);
    QVERIFY(d.form().isVisible());
}

void SheetTest::sheetDescribesTheRunNotTheFieldsNow_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("ofTheRun");
    QTest::addColumn<QString>("ofTheField");

    QTest::newRow("spline torque") << 0 << SplineField("Torque") << "SplineSheet" << "T = 446.3 N·m" << "T = 500 N·m";
    QTest::newRow("key torque") << 1 << KeyField("Torque") << "KeySheet" << "T = 202 N·m" << "T = 500 N·m";
    QTest::newRow("shaft torque") << 2 << ShaftField("Torque") << "ShaftSheet" << "T = 446 N·m" << "T = 500 N·m";
}

void SheetTest::sheetDescribesTheRunNotTheFieldsNow()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, ofTheRun);
    QFETCH(QString, ofTheField);

    FormDriver d;
    d.clickTab(page);
    d.click("Command1");
    d.enter(field.toLatin1(), QStringLiteral("500"));
    QVERIFY(d.takeBoxes().isEmpty());

    SheetWatcher watcher;
    d.click(button.toLatin1());
    QTRY_COMPARE(watcher.Seen.size(), 1);
    QVERIFY(watcher.Seen[0].Text.contains(WithoutWhiteSpace(ofTheRun)));
    QVERIFY(!watcher.Seen[0].Text.contains(WithoutWhiteSpace(ofTheField)));
}

void SheetTest::buttonWaitsForAComputedRun()
{
    FormDriver d;
    for (const char* button : {"SplineSheet", "KeySheet", "ShaftSheet"}) {
        QPushButton* sheet = d.find<QPushButton>(button);
        QVERIFY2(sheet && !sheet->isEnabled(), button);
        QCOMPARE(sheet->text(), QStringLiteral("计算书(&R)…"));
    }

    // A rectangular spline whose major diameter is not above the minor one
    // only warns: still nothing to show.
    d.clickTab(0);
    d.click("Option2");
    d.enter(SplineField("MajorDiameter"), "20");
    d.click("Command1");
    QCOMPARE(d.takeBoxes().size(), 1);
    QVERIFY(!d.find<QPushButton>("SplineSheet")->isEnabled());

    d.click("Option1");
    d.click("Command1");
    QVERIFY(d.takeBoxes().isEmpty());
    QVERIFY(d.find<QPushButton>("SplineSheet")->isEnabled());
    QVERIFY(!d.find<QPushButton>("KeySheet")->isEnabled());
    QVERIFY(!d.find<QPushButton>("ShaftSheet")->isEnabled());

    // The later warning keeps the involute run's sheet.
    d.click("Option2");
    d.click("Command1");
    QCOMPARE(d.takeBoxes().size(), 1);
    SheetWatcher watcher;
    d.click("SplineSheet");
    QTRY_COMPARE(watcher.Seen.size(), 1);
    QVERIFY(watcher.Seen[0].Text.contains(QStringLiteral("渐开线花键")));
    QVERIFY(watcher.Seen[0].Text.contains(QStringLiteral("89.957")));
}

void SheetTest::accessKeyOpensTheSheetOfThePageInFront()
{
    FormDriver d;
    d.click("Command1");
    d.clickTab(1);
    d.click("Command1");
    d.clickTab(0);
    d.click("Command1");
    d.clickTab(1);
    QVERIFY(d.takeBoxes().isEmpty());

    SheetWatcher watcher;
    QVERIFY(d.pressAccessKey(Qt::Key_R, "KeySheet"));
    QTRY_COMPARE(watcher.Seen.size(), 1);
    QCOMPARE(watcher.Seen[0].Title, QStringLiteral("键联接强度校核计算书 - Kestrova"));
}

// Enter runs the calculation wherever the focus is, the sheet button included.
void SheetTest::enterOnTheSheetButtonRunsTheCheck()
{
    FormDriver d;
    d.clickTab(0);
    d.click("Command1");
    d.enter(SplineField("Torque"), QStringLiteral("500"));
    d.find("SplineSheet")->setFocus(Qt::TabFocusReason);
    SheetWatcher watcher;
    d.press(Qt::Key_Return);
    QVERIFY(watcher.Seen.isEmpty());
    QCOMPARE(d.text(SplineField("CrushStress")), QStringLiteral("100.781"));
}

void SheetTest::sheetButtonsComeLastInTheKeyboardOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("spline") << 0
                            << QStringList{"Option1", "Option4",  "Option9",  "Option8",
                                           SplineField("Torque"),   SplineField("TeethCount"),    SplineField("Module"),    SplineField("WorkingLength"),
                                           "StandardSpline", "Check1", "CheckSplineHandbook", "Command1", "Command2", "qt_tabwidget_tabbar",
                                           SplineField("CrushStress"),  SplineField("LoadFactor"),   "Command3", "SplineSheet", "OpenFile", "SaveFile", "Option1"};
    QTest::newRow("key") << 1
                         << QStringList{"Option20", "Option17", "Option13", KeyField("Torque"),   KeyField("ShaftDiameter"),
                                        KeyField("WorkingHeight"),   KeyField("WorkingLength"),   KeyField("KeyWidth"),   "Check2", "CheckHandbook", "StandardKey",   "Command1",
                                        "Command2", "qt_tabwidget_tabbar",  KeyField("ShearStress"),   KeyField("CrushStress"),
                                        "Command3", "KeySheet", "OpenFile", "SaveFile", "Option20"};
    QTest::newRow("shaft") << 2
                           << QStringList{"Option23", ShaftField("Torque"),   ShaftField("BendingMoment"),   "Option22",
                                          "Option27", ShaftField("AllowTorsion"),   "StandardDiameter", "OptionTorque", "OptionTau", "CheckShaftHandbook", "Command1", "Command2",
                                          "qt_tabwidget_tabbar", ShaftField("WorkingStress"), "Command3", "ShaftSheet", "OpenFile", "SaveFile", "Option23"};
}

// With every page's button enabled, each page's own comes after 关于..., before
// 打开... and 保存..., and
// the order before it is the window's as it always was.
void SheetTest::sheetButtonsComeLastInTheKeyboardOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    FormDriver d;
    for (const int each : {0, 1, 2}) {
        d.clickTab(each);
        d.click("Command1");
    }
    d.clickTab(page);
    QVERIFY(d.takeBoxes().isEmpty());
    d.find(order.first().toLatin1().constData())->setFocus(Qt::TabFocusReason);
    QStringList visited{d.focusName()};
    while (visited.size() < order.size()) {
        d.press(Qt::Key_Tab);
        visited << d.focusName();
    }
    QCOMPARE(visited, order);
    // Backwards, the same stops in reverse, the sheet button right after 关于....
    for (qsizetype i = order.size() - 2; i >= 0; --i) {
        d.press(Qt::Key_Backtab);
        QCOMPARE(d.focusName(), order.at(i));
    }
}

void SheetTest::rejectedFieldOpensNoSheet_data()
{
    QTest::addColumn<bool>("byAccessKey");
    QTest::newRow("click") << false;
    QTest::newRow("access key") << true;
}

void SheetTest::rejectedFieldOpensNoSheet()
{
    QFETCH(bool, byAccessKey);
    FormDriver d;
    d.clickTab(0);
    d.click("Command1");
    d.typeInto(SplineField("Torque"), QStringLiteral("abc"));

    SheetWatcher watcher;
    if (byAccessKey) {
        QVERIFY(d.pressAccessKey(Qt::Key_R, "SplineSheet"));
    } else {
        d.click("SplineSheet");
    }
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("请输入一个有效数值!"));
    QCOMPARE(d.focusName(), QString::fromLatin1(SplineField("Torque")));
    QVERIFY(watcher.Seen.isEmpty());

    // Once the field is good again, the same button opens the sheet.
    d.enter(SplineField("Torque"), QStringLiteral("446.3"));
    d.click("SplineSheet");
    QTRY_COMPARE(watcher.Seen.size(), 1);
}

void SheetTest::copyPutsHtmlAndPlainText()
{
    FormDriver d;
    d.clickTab(1);
    d.click("Command1");
    QGuiApplication::clipboard()->clear();
    SheetWatcher watcher([](SheetWindow& window) {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SheetCopy")), Qt::LeftButton);
    });
    d.click("KeySheet");
    QTRY_COMPARE(watcher.Seen.size(), 1);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasHtml() && data->hasText());
    const Sheet sheet = *PageSheet(d, QStringLiteral("KeySheet"));
    QCOMPARE(data->text(), PlainText(sheet));
    const QStringList lines = data->text().split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("挤压应力  σp = 2000 × T / (d × k × l)  = 2000 × 202 / (30 × 3 × 25)  = 179.556 MPa")));
    // The drawing travels inside the HTML: the receiving program has no other way to it.
    QVERIFY(data->html().contains(QStringLiteral("data:image/png;base64,")));
    QVERIFY(data->html().contains(QStringLiteral("179.556")));
}

// The program's fonts change when the system's come back for a character
// the built-in faces lack; every widget is told. The sheet stays in the
// font it prints in.
void SheetTest::sheetKeepsItsFontWhenTheProgramsFontsChange()
{
    FormDriver d;
    d.clickTab(0);
    d.click("Command1");
    QString before;
    QString after;
    SheetWatcher watcher([&before, &after](SheetWindow& window) {
        auto* text = window.findChild<QTextBrowser*>(QStringLiteral("SheetText"));
        before = text->document()->defaultFont().family();
        QEvent change(QEvent::FontChange);
        QCoreApplication::sendEvent(text, &change);
        after = text->document()->defaultFont().family();
    });
    d.click("SplineSheet");
    QTRY_COMPARE(watcher.Seen.size(), 1);
    QCOMPARE(before, kestrova::SheetFontFamily());
    QCOMPARE(after, kestrova::SheetFontFamily());
}

void SheetTest::pdfExportWritesTheSheet()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SheetWindow window(SplineDefaults());
    QString suggested;
    window.setChooseFile([&](QWidget*, const QString& name) {
        suggested = name;
        return folder.filePath(QStringLiteral("花键"));  // no suffix typed
    });
    window.show();
    BoxAnswer answer(QMessageBox::Ok);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SheetPdf")), Qt::LeftButton);

    QVERIFY(answer.Boxes.isEmpty());
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("花键联接强度校核计算书.pdf"));
    QVERIFY(QFileInfo(QFileInfo(suggested).absolutePath()).isDir());
    QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("花键.pdf")});
    // The sheet, then the page's title block, dated today, with empty fields.
    const kestrova::TitleBlock block = window.titleBlock();
    QCOMPARE(QString::fromStdString(block.Date), QDate::currentDate().toString(Qt::ISODate));
    // The sheet runs on over a second page, headed as its continuation; each
    // page ends with its own furniture.
    QStringList pages = PdfText(folder.filePath(QStringLiteral("花键.pdf"))).split(QLatin1Char('\f'));
    pages.removeLast();  // after the last page's form feed
    const QString head = WithoutWhiteSpace(kestrova::ContinuedHead(SplineDefaults()));
    QString sheet;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        QString text = WithoutWhiteSpace(pages[page]);
        if (page > 0) {
            QVERIFY2(text.startsWith(head), qPrintable(text));
            text.remove(0, head.size());
        }
        const QString furniture = WithoutWhiteSpace(
            kestrova::PageFurnitureTexts(block, int(page) + 1, int(pages.size())).join(QString()));
        QVERIFY2(text.endsWith(furniture), qPrintable(text));
        sheet += text.chopped(furniture.size());
    }
    QCOMPARE(sheet, WithoutWhiteSpace(PlainText(SplineDefaults())));
}

QString StatusLine(SheetWindow& window)
{
    auto* status = window.findChild<QLabel*>(QStringLiteral("SheetStatus"));
    return status ? status->text() : QStringLiteral("(no status line)");
}

void SheetTest::pdfExportSaysWhereTheFileWent_data()
{
    QTest::addColumn<bool>("longPath");
    QTest::newRow("a file in the folder") << false;
    QTest::newRow("a path wider than the window") << true;
}

// After an export the window says, under its buttons, which file it wrote:
// no box to dismiss, and a long path wraps instead of widening the window.
// A failed export or one the user called off leaves the line empty.
void SheetTest::pdfExportSaysWhereTheFileWent()
{
    QFETCH(bool, longPath);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    SheetWindow window(SplineDefaults());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int width = window.width();
    if (longPath) {
        const QFontMetrics metrics(window.font());
        QString deep = folder.path();
        for (int i = 0; metrics.horizontalAdvance(deep) < 2 * width; ++i)
            deep += QStringLiteral("/folder-%1").arg(i);
        QVERIFY(QDir().mkpath(deep));
        path = deep + QStringLiteral("/sheet");  // written as sheet.pdf
    }
    QString chosen = path;
    window.setChooseFile([&](QWidget*, const QString&) { return chosen; });
    QCOMPARE(StatusLine(window), QString());
    BoxAnswer boxes(QMessageBox::Cancel);
    QPushButton* pdf = window.findChild<QPushButton*>(QStringLiteral("SheetPdf"));
    QTest::mouseClick(pdf, Qt::LeftButton);

    const QString written = longPath ? path + QStringLiteral(".pdf") : path;
    QVERIFY(QFileInfo(written).isFile());
    QVERIFY(boxes.Boxes.isEmpty());
    QCOMPARE(StatusLine(window), QStringLiteral("已导出：") + QDir::toNativeSeparators(written));
    QCOMPARE(window.width(), width);
    if (longPath) {
        // Whole on screen, over lines of its own.
        auto* status = window.findChild<QLabel*>(QStringLiteral("SheetStatus"));
        QTRY_VERIFY(status->height() >= 2 * status->fontMetrics().lineSpacing());
    }

    // Asked to replace it, the user says no: the line still names the
    // earlier export.
    QTest::mouseClick(pdf, Qt::LeftButton);
    QCOMPARE(boxes.Boxes.size(), 1);
    QCOMPARE(StatusLine(window), QStringLiteral("已导出：") + QDir::toNativeSeparators(written));
    // An export that fails says so in its box, and the line no longer
    // names a file of this window.
    chosen = folder.filePath(QStringLiteral("missing/sheet.pdf"));
    QTest::mouseClick(pdf, Qt::LeftButton);
    QCOMPARE(boxes.Boxes.size(), 2);
    QCOMPARE(StatusLine(window), QString());
}

// The title block's fields start empty in every window (the program keeps
// nothing between runs) and what is typed into them is on the paper.
void SheetTest::titleBlockFieldsGoOnThePaper()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("signed.pdf"));
    const QList<QPair<const char*, QString>> typed = {
        {"SheetProject", QStringLiteral("KS-7")},  {"SheetPart", QStringLiteral("A-1234")},
        {"SheetPosition", QStringLiteral("P3")},   {"SheetRevision", QStringLiteral("B")},
        {"SheetDesignedBy", QStringLiteral("Li")}, {"SheetCheckedBy", QStringLiteral("Wang")},
        {"SheetReviewedBy", QStringLiteral("Zhao")}, {"SheetApprovedBy", QStringLiteral("Sun")}};
    for (int round = 0; round < 2; ++round) {
        SheetWindow window(SplineDefaults());
        window.setChooseFile([&](QWidget*, const QString&) { return path; });
        window.show();
        for (const auto& [name, text] : typed) {
            auto* field = window.findChild<QLineEdit*>(QString::fromLatin1(name));
            QVERIFY2(field, name);
            QVERIFY2(field->text().isEmpty(), name);
            if (round == 0) {
                field->setFocus();
                QTest::keyClicks(field, text);
            }
        }
        if (round == 1)
            break;
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SheetPdf")), Qt::LeftButton);
    }
    const QString text = PdfText(path);
    for (const auto& [name, entry] : typed)
        QVERIFY2(text.contains(entry), name);
    QVERIFY(text.contains(QStringLiteral("第 1 页 共 2 页")));
    QVERIFY(text.contains(QStringLiteral("日期 ") + QDate::currentDate().toString(Qt::ISODate)));
}

// On a dark palette the window shows the sheet on the palette's base, its
// row shading and its verdict readable (4.5 : 1) against it.
void SheetTest::sheetFollowsADarkPalette()
{
    QPalette dark;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(0x24, 0x24, 0x24));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xe8, 0xe8, 0xe8));
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(dark);
    SheetWindow window(SplineDefaults());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* text = window.findChild<QTextBrowser*>(QStringLiteral("SheetText"));
    const QString html = text->document()->toHtml();
    QApplication::setPalette(saved);
    const QColor base = dark.color(QPalette::Base);
    const QColor ink = dark.color(QPalette::Text);
    const QRegularExpression shade(QStringLiteral("background-color:(#[0-9a-f]{6})"));
    const QRegularExpression verdict(QStringLiteral("color:(#[0-9a-f]{6});\">") + Sufficient);
    const QRegularExpressionMatch shadeMatch = shade.match(html);
    const QRegularExpressionMatch verdictMatch = verdict.match(html);
    QVERIFY2(shadeMatch.hasMatch() && verdictMatch.hasMatch(), qPrintable(html.left(2000)));
    const QColor rowShade(shadeMatch.captured(1));
    const QColor verdictColour(verdictMatch.captured(1));
    QVERIFY2(kestrova::ContrastRatio(ink, rowShade) >= 4.5, qPrintable(rowShade.name()));
    QVERIFY2(kestrova::ContrastRatio(verdictColour, base) >= 4.5, qPrintable(verdictColour.name()));
    QVERIFY2(kestrova::ContrastRatio(verdictColour, rowShade) >= 4.5, qPrintable(verdictColour.name()));
}

// Ctrl+End and Ctrl+Home reach the foot and the top of the sheet, Page Down
// and Page Up turn a page, wherever the focus is in the window.
void SheetTest::pageKeysMoveThroughTheSheet()
{
    SheetWindow window(SplineDefaults());
    window.resize(700, 420);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* text = window.findChild<QTextBrowser*>(QStringLiteral("SheetText"));
    QScrollBar* bar = text->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    window.findChild<QPushButton*>(QStringLiteral("SheetCopy"))->setFocus();
    QTest::keyClick(&window, Qt::Key_End, Qt::ControlModifier);
    QTRY_COMPARE(bar->value(), bar->maximum());
    QTest::keyClick(&window, Qt::Key_Home, Qt::ControlModifier);
    QTRY_COMPARE(bar->value(), 0);
    QTest::keyClick(&window, Qt::Key_PageDown);
    QTRY_COMPARE(bar->value(), qMin(bar->pageStep(), bar->maximum()));
    QTest::keyClick(&window, Qt::Key_PageUp);
    QTRY_COMPARE(bar->value(), 0);
}

void SheetTest::pdfExportThatFailsWarnsAndLeavesNoFile_data()
{
    QTest::addColumn<QString>("chosen");  // in the test's folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder's name") << "folder" << "这是一个文件夹的名称";
    QTest::newRow("a folder's name ending in .pdf") << "folder.pdf" << "这是一个文件夹的名称";
    QTest::newRow("a folder that does not exist") << "missing/sheet.pdf" << "不存在";
    QTest::newRow("a file where the folder should be") << "file.txt/sheet.pdf" << "不是文件夹";
}

void SheetTest::pdfExportThatFailsWarnsAndLeavesNoFile()
{
    QFETCH(QString, chosen);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.pdf")));
    QFile file(folder.filePath(QStringLiteral("file.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList before = Entries(folder.path());

    SheetWindow window(SplineDefaults());
    window.setChooseFile([&](QWidget*, const QString&) { return folder.filePath(chosen); });
    window.show();
    BoxAnswer answer(QMessageBox::Ok);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SheetPdf")), Qt::LeftButton);

    QCOMPARE(answer.Boxes.size(), 1);
    QCOMPARE(answer.Boxes[0].Title, QStringLiteral("Kestrova"));
    QCOMPARE(answer.Boxes[0].Icon, QMessageBox::Warning);
    QVERIFY2(answer.Boxes[0].Text.contains(reason), qPrintable(answer.Boxes[0].Text));
    QCOMPARE(Entries(folder.path()), before);
    QCOMPARE(Entries(folder.filePath(QStringLiteral("folder"))), QStringList{});
    QCOMPARE(Entries(folder.filePath(QStringLiteral("folder.pdf"))), QStringList{});
}

void SheetTest::pdfExportReplacesOnlyWhenConfirmed_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("replace") << int(QMessageBox::Ok) << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void SheetTest::pdfExportReplacesOnlyWhenConfirmed()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();

    SheetWindow window(SplineDefaults());
    window.setChooseFile([&](QWidget*, const QString&) { return path; });
    window.show();
    BoxAnswer boxes(static_cast<QMessageBox::StandardButton>(answer));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SheetPdf")), Qt::LeftButton);

    QCOMPARE(boxes.Boxes.size(), 1);
    QCOMPARE(boxes.Boxes[0].Title, QStringLiteral("Kestrova"));
    QVERIFY(boxes.Boxes[0].Text.contains(QDir::toNativeSeparators(path)));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll().startsWith("%PDF"), replaced);
    QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("sheet.pdf")});
}

// A PDF open in a viewer that shares it with no one cannot be replaced on
// Windows: the warning names that cause, not a full disk. (Linux's writers
// heed no other program's hold on a file.)
void SheetTest::pdfExportOntoAFileInUseSaysSo()
{
#ifdef Q_OS_WIN
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();
    const QString native = QDir::toNativeSeparators(path);
    const HANDLE held = CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    QVERIFY(held != INVALID_HANDLE_VALUE);

    SheetWindow window(SplineDefaults());
    window.setChooseFile([&](QWidget*, const QString&) { return path; });
    window.show();
    BoxAnswer boxes(QMessageBox::Ok);  // replace it, then the warning
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SheetPdf")), Qt::LeftButton);
    CloseHandle(held);

    QCOMPARE(boxes.Boxes.size(), 2);
    QVERIFY2(boxes.Boxes[1].Text.contains(QStringLiteral("文件正被其他程序使用")), qPrintable(boxes.Boxes[1].Text));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("an older file"));
#else
    QSKIP("a Windows matter: Linux's writers heed no other program's hold on a file");
#endif
}

void SheetTest::escClosesTheSheetWindow()
{
    SheetWindow window(SplineDefaults());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void SheetTest::enterInTheTitleBlockGoesToTheNextField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("next");  // the same field: Enter stays there
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return in 项目") << "SheetProject" << "SheetPart" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter in 版本, to the next row")
        << "SheetRevision" << "SheetDesignedBy" << int(Qt::Key_Enter) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter in 设计")
        << "SheetDesignedBy" << "SheetCheckedBy" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Return in the last, 批准") << "SheetApprovedBy" << "SheetApprovedBy" << int(Qt::Key_Return)
                                               << int(Qt::NoModifier);
}

// Enter in a title block field moves on as in a form; it never closes the
// window, which would throw away what was typed.
void SheetTest::enterInTheTitleBlockGoesToTheNextField()
{
    QFETCH(QString, field);
    QFETCH(QString, next);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    SheetWindow window(SplineDefaults());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* edit = window.findChild<QLineEdit*>(field);
    QVERIFY(edit);
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, QStringLiteral("Zhang"));
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QTRY_COMPARE(QApplication::focusWidget(), window.findChild<QLineEdit*>(next));
    QCOMPARE(edit->text(), QStringLiteral("Zhang"));
}

// A screen reader gets the sheet as a document of its lines, the title and
// the sections as headings, each line's cells in order, and none of the
// marks the text document keeps between table cells and round the drawing.
void SheetTest::screenReadersGetHeadedLines()
{
    const Sheet sheet = SplineDefaults();
    SheetWindow window(sheet);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* document =
        QAccessible::queryAccessibleInterface(window.findChild<QTextBrowser*>(QStringLiteral("SheetText")));
    QVERIFY(document);
    QCOMPARE(document->role(), QAccessible::Document);
    const std::vector<kestrova::SheetLine> lines = kestrova::SheetLines(sheet);
    QCOMPARE(document->childCount(), int(lines.size()));
    const QStringList plain = PlainText(sheet).split(QLatin1Char('\n'));
    const QString marks = QStringLiteral("\uFDD0\uFDD1\uFFFC\u2028\u2029");
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface* line = document->child(i);
        QVERIFY(line);
        QCOMPARE(line->parent(), document);
        QCOMPARE(document->indexOfChild(line), i);
        const bool heading = lines[std::size_t(i)].Kind == kestrova::SheetLineKind::Title ||
                             lines[std::size_t(i)].Kind == kestrova::SheetLineKind::Section;
        QCOMPARE(line->role(), heading ? QAccessible::Heading : QAccessible::StaticText);
        const QString text = line->text(QAccessible::Name);
        QCOMPARE(text, plain[i]);  // the line as the plain text has it
        for (const QChar mark : marks)
            QVERIFY2(!text.contains(mark), qPrintable(text));
    }
}

// A path has no blanks to wrap at: the export's error box must still wrap
// its message, the path broken after its separators.
void SheetTest::exportErrorWrapsALongPath()
{
    // Open fault of the Windows build: under Wine this box is not seen.
    if (QSysInfo::productType() == QLatin1String("windows"))
        QSKIP("the failed export's message box is not found under Wine yet");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A third of the screen wide: the message, with the path twice, is a
    // line the screen has room for, wider than a message box ordinarily is.
    QString path = folder.path() + QStringLiteral("/sheet.pdf");
    const int third = QApplication::primaryScreen()->availableGeometry().width() / 3;
    const QFontMetrics metrics(QApplication::font());
    for (int i = 0; metrics.horizontalAdvance(path) < third; ++i)
        path.insert(path.size() - 10, QStringLiteral("/missing-%1").arg(i));
    SheetWindow window(SplineDefaults());
    window.setChooseFile([&](QWidget*, const QString&) { return path; });
    window.show();
    int boxWidth = 0;
    int lineWidth = 0;
    QString text;
    const auto watch = ModalWatch::every<QMessageBox>([&](QMessageBox* box) {
        boxWidth = box->width();
        text = box->text();
        lineWidth = box->fontMetrics().horizontalAdvance(QString(text).remove(QChar(0x200B)));
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SheetPdf")), Qt::LeftButton);
    QVERIFY(boxWidth > 0);
    QVERIFY2(boxWidth < lineWidth, qPrintable(QStringLiteral("%1 >= %2").arg(boxWidth).arg(lineWidth)));
    // The path is all there, only with break opportunities in it.
    QVERIFY(text.remove(QChar(0x200B)).contains(path));
}

KESTROVA_WINDOW_TEST_MAIN(SheetTest)
#include "tst_sheet.moc"
