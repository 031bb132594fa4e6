// Saving a page as the CSV file of its kestrova-calc job and opening such
// files again: from the window, from the tool, from a spreadsheet, picked
// from a table of several rows, dropped on the window; a bad cell leaves
// every page as it was, and an opened page shows no result until computed.
#include "formdriver.h"
#include "programstart.h"

#include "core/description.h"
#include "calculations/key/keydescription.h"
#include "calculations/shaft/shaftdescription.h"
#include "calculations/spline/splinedescription.h"
#include "jobs/jobdefinition.h"
#include "jobs/tablerun.h"
#include "ui/keypage.h"
#include "ui/pagefields.h"
#include "ui/pagefiles.h"
#include "ui/sheetwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <array>
#include <memory>
#include <optional>

using kestrova::CalculationDescription;
using kestrova::PageFiles;
using kestrova::TitleBlock;
using kestrova::testing::FormDriver;
using kestrova::testing::KeyField;
using kestrova::testing::ShaftField;
using kestrova::testing::SplineField;
using kestrova::testing::ModalWatch;

namespace {

const std::array<const CalculationDescription*, 3> Descriptions{&kestrova::SplineDescription,
                                                                &kestrova::KeyDescription,
                                                                &kestrova::ShaftDescription};

// Every field's text and every choice's number: what a page holds.
QStringList PageContent(FormDriver& driver, int page)
{
    const CalculationDescription& described = *Descriptions[static_cast<std::size_t>(page)];
    QStringList content;
    for (const kestrova::ChoiceDescription& choice : described.Choices)
        content << QString::fromUtf8(choice.Member) + QLatin1Char('=')
                       + QString::number(kestrova::PageChoiceNumber(&driver.form(), choice));
    for (const kestrova::FieldDescription& field : described.Fields)
        content << QString::fromUtf8(field.Member) + QLatin1Char('=') + driver.text(field.Name)
                       + (driver.field(field.Name)->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    return content;
}

void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace

class PageFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void savedPageOpensAgain_data();
    void savedPageOpensAgain();
    void opensTheRowPickedFromTheToolsTable();
    void opensWhatASpreadsheetSaved_data();
    void opensWhatASpreadsheetSaved();
    void aBadCellLeavesThePagesAsTheyWere();
    void anOpenedPageShowsNoResult();
    void anOpenedPageNamesNoAdoptedPart();
    void theKeysSaveAndOpen();
    void aDroppedFileIsOpened();
    void theTitleBlockGoesThroughTheSheetWindow();
    void aSaveThatFailsSaysWhy();

private:
    // Answers the file dialogs with a name in the test's folder.
    void answerDialogs(FormDriver& driver, const QString& name)
    {
        const QString fileName = m_dir->filePath(name);
        driver.form().files().setChooseFile([this, fileName](QWidget*, bool save, const QString&) {
            ++(save ? m_saveAsked : m_openAsked);
            return fileName;
        });
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_saveAsked = 0;
    int m_openAsked = 0;
};

void PageFilesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_saveAsked = m_openAsked = 0;
}

void PageFilesTest::savedPageOpensAgain_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("part");
    QTest::newRow("spline at start") << 0 << QStringList{} << QStringList{} << QStringList{} << QString();
    QTest::newRow("spline rectangular, own allowable")
        << 0 << QStringList{"Option2", "Option5", "Option6", "Check1"} << QStringList{SplineField("MajorDiameter"), SplineField("UserAllowCrush")}
        << QStringList{"25", "87.5"} << QStringLiteral("花键轴 HJ-1");
    QTest::newRow("key woodruff, shock") << 1 << QStringList{"Option19", "Option15"} << QStringList{KeyField("Torque")}
                                         << QStringList{"210.5"} << QStringLiteral("齒輪箱, 鍵 K-2");
    QTest::newRow("key tangential, own allowables")
        << 1 << QStringList{"Option12", "Check2"} << QStringList{KeyField("FaceWidth")} << QStringList{"18"} << QString();
    QTest::newRow("shaft estimate") << 2 << QStringList{} << QStringList{ShaftField("Torque")} << QStringList{"500"}
                                    << QStringLiteral("轴 Z-3");
    QTest::newRow("shaft hollow check, bending")
        << 2 << QStringList{"Option24", "Option28", "Option26", "Option21"} << QStringList{ShaftField("InnerDiameter")}
        << QStringList{"12"} << QString();
}

void PageFilesTest::savedPageOpensAgain()
{
    QFETCH(int, page);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QString, part);
    QStringList saved;
    TitleBlock block;
    block.Part = part.toStdString();
    block.DesignedBy = "张工";
    {
        FormDriver driver;
        driver.clickTab(page);
        driver.prepare(clicks, fields, texts);
        driver.form().files().keepTitleBlock(static_cast<std::size_t>(page), block);
        saved = PageContent(driver, page);
        answerDialogs(driver, QStringLiteral("花键 页"));
        driver.click("SaveFile");
        QCOMPARE(m_saveAsked, 1);
        QCOMPARE(driver.takeBoxes().size(), 0);
    }
    // ".csv" added to the name the user gave.
    const QString fileName = m_dir->filePath(QStringLiteral("花键 页.csv"));
    const QByteArray bytes = ReadBytes(fileName);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // A new start, on another page: the file's columns choose its page.
    FormDriver driver;
    driver.clickTab(page == 0 ? 1 : 0);
    answerDialogs(driver, QStringLiteral("花键 页.csv"));
    driver.click("OpenFile");
    QCOMPARE(m_openAsked, 1);
    QCOMPARE(driver.takeBoxes().size(), 0);
    QCOMPARE(driver.page(), page);
    QCOMPARE(PageContent(driver, page), saved);
    const TitleBlock opened = driver.form().files().titleBlock(static_cast<std::size_t>(page));
    QCOMPARE(QString::fromStdString(opened.Part), part);
    QCOMPARE(QString::fromStdString(opened.DesignedBy), QStringLiteral("张工"));
    // Saved again, it is the same file: the same inputs give the same results.
    QVERIFY(QFile::remove(fileName));
    driver.click("SaveFile");
    QCOMPARE(ReadBytes(fileName), bytes);
}

void PageFilesTest::opensTheRowPickedFromTheToolsTable()
{
    // What kestrova-calc key --excel writes for a table of three shafts.
    kestrova::cli::TableOptions excel;
    excel.Excel = true;
    const std::string table = kestrova::cli::RunTable(kestrova::cli::KeyJob(),
                                                      "名称,Position,Form,Torque,KeyWidth\n"
                                                      "A,左,Flat,100,6\n"
                                                      "B,右,半圆键,150.5,5\n"
                                                      ",,Taper,300,8\n",
                                                      excel)
                                  .Csv;
    const QString fileName = m_dir->filePath(QStringLiteral("keys.csv"));
    WriteBytes(fileName, QByteArray::fromStdString(table));
    FormDriver driver;
    QStringList offered;
    driver.form().files().setChooseRow([&offered](QWidget*, const QStringList& labels) {
        offered = labels;
        return std::optional<int>(1);
    });
    QVERIFY(driver.form().files().openFile(fileName));
    QCOMPARE(offered, (QStringList{QStringLiteral("第 2 行：名称=A; Position=左"),
                                   QStringLiteral("第 3 行：名称=B; Position=右"), QStringLiteral("第 4 行")}));
    QCOMPARE(driver.page(), 1);
    QVERIFY(driver.find<QAbstractButton>("Option19")->isChecked());
    QCOMPARE(driver.text(KeyField("Torque")), QStringLiteral("150.5"));
    QCOMPARE(driver.text(KeyField("KeyWidth")), QStringLiteral("5"));
    QCOMPARE(QString::fromStdString(driver.form().files().titleBlock(1).Position), QStringLiteral("右"));
    // Cancelling the pick opens nothing.
    driver.form().files().setChooseRow([](QWidget*, const QStringList&) { return std::optional<int>(); });
    QVERIFY(!driver.form().files().openFile(fileName));
    QCOMPARE(driver.takeBoxes().size(), 0);
}

void PageFilesTest::opensWhatASpreadsheetSaved_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // 扭矩,轴的直径 / 300,40 in GB18030, as a Chinese spreadsheet saves CSV.
    QTest::newRow("GB18030") << QByteArray("\xC5\xA4\xBE\xD8\x2C\xD6\xE1\xB5\xC4\xD6\xB1\xBE\xB6\r\n300,40\r\n");
    // The same as the spreadsheet's "Unicode text": UTF-16 with its byte order mark, tabs between.
    const QString text = QStringLiteral("扭矩\t轴的直径\r\n300\t40\r\n");
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : text) {
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
        utf16.append(static_cast<char>(c.unicode() >> 8));
    }
    QTest::newRow("UTF-16") << utf16;
}

void PageFilesTest::opensWhatASpreadsheetSaved()
{
    QFETCH(QByteArray, bytes);
    const QString fileName = m_dir->filePath(QStringLiteral("sheet.csv"));
    WriteBytes(fileName, bytes);
    FormDriver driver;
    QVERIFY(driver.form().files().openFile(fileName));
    QCOMPARE(driver.page(), 1);
    QCOMPARE(driver.text(KeyField("Torque")), QStringLiteral("300"));
    QCOMPARE(driver.text(KeyField("ShaftDiameter")), QStringLiteral("40"));
    // The columns the file leaves out take their start values.
    QCOMPARE(driver.text(KeyField("KeyWidth")), QStringLiteral("6"));
}

void PageFilesTest::aBadCellLeavesThePagesAsTheyWere()
{
    const QString fileName = m_dir->filePath(QStringLiteral("bad.csv"));
    WriteBytes(fileName, "Form,Torque,ShaftDiameter\nWoodruff,-5,30\n");
    FormDriver driver;
    driver.enter(ShaftField("Torque"), QStringLiteral("500"));
    const QStringList shaft = PageContent(driver, 2);
    const QStringList key = PageContent(driver, 1);
    QVERIFY(!driver.form().files().openFile(fileName));
    const auto boxes = driver.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].Text.contains(QStringLiteral("line 2: Torque: ")), qPrintable(boxes[0].Text));
    QCOMPARE(driver.page(), 2);
    QCOMPARE(PageContent(driver, 2), shaft);
    QCOMPARE(PageContent(driver, 1), key);
}

void PageFilesTest::anOpenedPageShowsNoResult()
{
    FormDriver driver;
    driver.clickTab(1);
    driver.click("Command1");
    QVERIFY(!driver.text(KeyField("CrushStress")).isEmpty());
    QVERIFY(driver.find<QPushButton>("KeySheet")->isEnabled());
    answerDialogs(driver, QStringLiteral("key.csv"));
    driver.click("SaveFile");
    driver.click("OpenFile");
    QCOMPARE(driver.text(KeyField("CrushStress")), QString());
    QCOMPARE(driver.text(KeyField("ShearStress")), QString());
    QVERIFY(!driver.find<QPushButton>("KeySheet")->isEnabled());
}

// The fields come from the file, not from a part adopted before: its label
// goes, and the next sheet names no standard part.
void PageFilesTest::anOpenedPageNamesNoAdoptedPart()
{
    FormDriver driver;
    driver.clickTab(1);
    answerDialogs(driver, QStringLiteral("key.csv"));
    driver.click("SaveFile");
    ModalWatch watch("StandardKeyDialog", [](QDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("StandardKeyAccept")), Qt::LeftButton);
    });
    driver.click("StandardKey");
    QVERIFY(watch.acted());
    const auto* page = driver.form().findChild<kestrova::KeyPage*>();
    const auto* adopted = page->findChild<QLabel*>(QStringLiteral("AdoptedPart"));
    QTRY_VERIFY(!adopted->isHidden());
    driver.click("OpenFile");
    QCOMPARE(m_openAsked, 1);
    QVERIFY(adopted->isHidden());
    driver.click("Command1");
    const std::optional<kestrova::Sheet> sheet = page->sheet();
    QVERIFY(sheet.has_value());
    for (const kestrova::SheetChoice& choice : sheet->Choices)
        QVERIFY2(choice.Group != "标准件", choice.Chosen.c_str());
}

void PageFilesTest::theKeysSaveAndOpen()
{
    FormDriver driver;
    answerDialogs(driver, QStringLiteral("keys.csv"));
    driver.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(m_saveAsked, 1);
    driver.press(Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(m_openAsked, 1);
}

void PageFilesTest::aDroppedFileIsOpened()
{
    const QString fileName = m_dir->filePath(QStringLiteral("dropped.csv"));
    WriteBytes(fileName, "TeethCount,Module\n20,2.5\n");
    FormDriver driver;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(fileName)});
    const QPoint where = driver.form().rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&driver.form(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&driver.form(), &drop);
    QTRY_COMPARE(driver.page(), 0);
    QCOMPARE(driver.text(SplineField("TeethCount")), QStringLiteral("20"));
}

void PageFilesTest::theTitleBlockGoesThroughTheSheetWindow()
{
    const QString fileName = m_dir->filePath(QStringLiteral("block.csv"));
    WriteBytes(fileName, "ShaftDiameter,图号/零件\n32,K-7\n");
    FormDriver driver;
    QVERIFY(driver.form().files().openFile(fileName));
    QCOMPARE(driver.page(), 1);
    driver.click("Command1");
    // The sheet window shows the file's title block; what is typed there
    // is what the page's next file carries.
    driver.click("KeySheet");
    QPointer<kestrova::SheetWindow> window;
    QTRY_VERIFY((window = driver.form().findChild<kestrova::SheetWindow*>()) && window->isVisible());
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("SheetPart"))->text(), QStringLiteral("K-7"));
    window->findChild<QLineEdit*>(QStringLiteral("SheetDesignedBy"))->setText(QStringLiteral("李工"));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!window);
    answerDialogs(driver, QStringLiteral("block.csv"));
    driver.click("SaveFile");
    const QString saved = QString::fromUtf8(ReadBytes(fileName));
    QVERIFY2(saved.contains(QStringLiteral(",K-7,,李工,")), qPrintable(saved));
}

void PageFilesTest::aSaveThatFailsSaysWhy()
{
    FormDriver driver;
    answerDialogs(driver, QStringLiteral("no such folder/shaft.csv"));
    driver.click("SaveFile");
    const auto boxes = driver.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].Text.contains(QStringLiteral("shaft.csv”不能保存：")), qPrintable(boxes[0].Text));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("no such folder/shaft.csv"))));
}

KESTROVA_WINDOW_TEST_MAIN(PageFilesTest)
#include "tst_pagefiles.moc"
