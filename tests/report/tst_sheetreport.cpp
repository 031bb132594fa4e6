// The calculation sheet rendered: the PDF read back with poppler's tools must
// give the sheet's own text, every sheet from a new page, in the built-in
// font only; a write that cannot succeed says why and leaves no file.

#include "calculations/key/key.h"
#include "calculations/shaft/shaft.h"
#include "core/sheet.h"
#include "core/sheettext.h"
#include "calculations/spline/spline.h"
#include "calculations/key/keyproposal.h"
#include "calculations/key/keyproposalsheet.h"
#include "files/userfiles.h"
#include "report/facecut.h"
#include "report/sheetdrawing.h"
#include "report/sheetfont.h"
#include "report/sheethtml.h"
#include "report/sheetpage.h"
#include "report/sheetpdf.h"
#include "report/sheetsummary.h"
#include "pdftext.h"
#include "plaintext.h"
#include "workedexamples.h"
#include "calculations/spline/splinesheet.h"
#include "calculations/key/keysheet.h"
#include "calculations/shaft/shaftsheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QAbstractTextDocumentLayout>
#include <QTextLayout>
#include <QPalette>
#include <QGuiApplication>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <cmath>
#include <csignal>
#include <numbers>
#include <string>
#include <vector>

#include <sys/resource.h>

using namespace kestrova;
using kestrova::testing::PdfText;
using kestrova::testing::ToolOutput;
using kestrova::testing::WithoutWhiteSpace;

namespace {

// The window's worked examples, each page's defaults.
SplineInput SplinePage() { return examples::Spline(); }
KeyInput KeyPage(KeyForm form) { return examples::Key(form); }
ShaftInput ShaftPage(ShaftMode mode, ShaftBasis basis, ShaftSection section = ShaftSection::Solid)
{
    return examples::Shaft(mode, basis, section);
}

Sheet OfSpline(const SplineInput& in) { return SplineSheet(in, RunSplineCheck(in)); }
Sheet OfKey(const KeyInput& in) { return KeySheet(in, RunKeyCheck(in)); }
Sheet OfShaft(const ShaftInput& in) { return ShaftSheet(in, RunShaftCalc(in)); }

// A sheet of every part a sheet can have, with characters that a CJK font is
// apt to map twice (力, 足) and a verdict in red.
Sheet EveryPart()
{
    Sheet sheet = OfKey(KeyPage(KeyForm::Flat));
    sheet.Heading = {{"零件", "输出轴 A-1"}, {"设计者", "张力足"}};
    sheet.Notes = {"所选组合不允许：许用应力为 0 MPa。", "受力足够大时应另行校核。"};
    sheet.Conclusion = "强度不够!";
    sheet.Verdict = Verdict::Insufficient;
    return sheet;
}

// A sheet with its title block filled in, and one long enough for more pages.
Sheet Signed()
{
    Sheet sheet = OfShaft(ShaftPage(ShaftMode::Check, ShaftBasis::BendingAndTorsion, ShaftSection::Hollow));
    sheet.Block = {"KS-7", "A-1234", "P 3", "Li", "Wang", "Zhao", "Sun", "B", "2026-12-25"};
    return sheet;
}

Sheet Long()
{
    Sheet sheet = Signed();
    for (int i = 0; i < 60; ++i)
        sheet.Notes.push_back("注 " + std::to_string(i + 1) + "：受力足够大时应另行校核。");
    return sheet;
}

// Formulas and numbers too long for their columns: each gets a line of its own.
Sheet LongFormulas()
{
    Sheet sheet = OfSpline(SplinePage());
    SheetStep& step = sheet.Steps.back();
    step.Formula += " × (1 + 0.001 × (T - 100) / (z × ψ)) × (1 + 0.002 × l)";
    step.WithNumbers += " × (1 + 0.002 × 40)";
    return sheet;
}

Sheet SplineOfTeeth(int teeth, SplineForm form = SplineForm::Involute)
{
    SplineInput in = SplinePage();
    in.Form = form;
    in.TeethCount = static_cast<std::int16_t>(teeth);
    return OfSpline(in);
}

struct Case {
    const char* Name;
    Sheet (*Make)();
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"spline involute", [] { return OfSpline(SplinePage()); }},
        {"spline rectangular",
         [] {
             SplineInput in = SplinePage();
             in.Form = SplineForm::Rectangular;
             return OfSpline(in);
         }},
        {"spline user allowable",
         [] {
             SplineInput in = SplinePage();
             in.UserAllowable = true;
             in.UserAllowCrush = 80.5F;
             return OfSpline(in);
         }},
        {"key flat", [] { return OfKey(KeyPage(KeyForm::Flat)); }},
        {"key Woodruff", [] { return OfKey(KeyPage(KeyForm::Woodruff)); }},
        {"key taper", [] { return OfKey(KeyPage(KeyForm::Taper)); }},
        {"key tangential", [] { return OfKey(KeyPage(KeyForm::Tangential)); }},
        {"shaft estimate torsion", [] { return OfShaft(ShaftPage(ShaftMode::Estimate, ShaftBasis::TorsionOnly)); }},
        {"shaft estimate bending",
         [] { return OfShaft(ShaftPage(ShaftMode::Estimate, ShaftBasis::BendingAndTorsion)); }},
        {"shaft check solid", [] { return OfShaft(ShaftPage(ShaftMode::Check, ShaftBasis::TorsionOnly)); }},
        {"shaft check hollow",
         [] { return OfShaft(ShaftPage(ShaftMode::Check, ShaftBasis::BendingAndTorsion, ShaftSection::Hollow)); }},
        {"every part", EveryPart},
        {"signed", Signed},
        {"long", Long},
        {"long formulas", LongFormulas},
        {"spline of 120 teeth", [] { return SplineOfTeeth(120); }},
        {"a step's caption too long for its column",
         [] {
             Sheet sheet = OfSpline(SplinePage());
             sheet.Steps.front().Quantity = "按齿侧工作面计算的平均直径";
             return sheet;
         }},
        // Warnings, typed inputs written beside their values, a forbidden
        // combination and inputs printed with the digits they were held with.
        {"spline forbidden, torque typed 4.463e2",
         [] {
             SplineInput in = SplinePage();
             in.SplineConnIndex = 12;
             in.SplineHeatIndex = 1;
             return SplineSheet(in, RunSplineCheck(in), {{"Torque", "4.463e2"}});
         }},
        {"spline rectangular, h held as 0.049999952",
         [] {
             SplineInput in = SplinePage();
             in.Form = SplineForm::Rectangular;
             in.Chamfer = 0.6F;
             return OfSpline(in);
         }},
        {"key at its allowable",
         [] {
             KeyInput in = KeyPage(KeyForm::Flat);
             in.Torque = 225.0004F;
             return OfKey(in);
         }},
        {"shaft check of awkward sizes",
         [] {
             ShaftInput in = ShaftPage(ShaftMode::Check, ShaftBasis::BendingAndTorsion, ShaftSection::Hollow);
             in.Torque = 446.3F;
             in.OuterDiameter = 12.7F;
             in.InnerDiameter = 11.9F;
             return OfShaft(in);
         }},
    };
    return cases;
}

QString Run(const char* program, const QStringList& arguments)
{
    return ToolOutput(QString::fromUtf8(program), arguments);
}

// The text on pages first to last of the PDF of so many pages (theirs
// alone unless told), the furniture every page has taken off: a later page's
// head (continued) at its top; the title block, date, page number (and in a
// document of more, which page of the sheet's it is) and program at its
// foot. A page without its furniture comes back as a message saying so.
QString TextOfPages(const QString& path, const TitleBlock& block, const QString& continued, int first, int last,
                    int documentPages = 0)
{
    const int pages = documentPages > 0 ? documentPages : last - first + 1;
    QString sheet;
    for (int page = first; page <= last; ++page) {
        QString text = WithoutWhiteSpace(PdfText(path, {QStringLiteral("-raw")}, page, page));
        const QString head = page > first ? WithoutWhiteSpace(continued) : QString();
        if (!text.startsWith(head))
            return QStringLiteral("<page %1 does not start with %2: %3>").arg(page).arg(head, text.left(200));
        text.remove(0, head.size());
        const QString ofSheet = last > first && pages > last - first + 1 ? PageOfSheet(page - first + 1, last - first + 1)
                                                                          : QString();
        const QString furniture = WithoutWhiteSpace(PageFurnitureTexts(block, page, pages, ofSheet).join(QString()));
        if (!text.endsWith(furniture))
            return QStringLiteral("<page %1 does not end with %2: %3>").arg(page).arg(furniture, text.right(200));
        sheet += text.chopped(furniture.size());
    }
    return sheet;
}

// The sheet's text on pages first to last, its later pages headed by its
// title, label and 续.
QString SheetTextOfPages(const QString& path, const Sheet& sheetOnPages, int first, int last, int documentPages = 0)
{
    return TextOfPages(path, sheetOnPages.Block, ContinuedHead(sheetOnPages), first, last, documentPages);
}

int PdfPages(const QString& path)
{
    const QString info = Run(KESTROVA_PDFINFO, {path});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Whether documents are written in a cut of the machine's full Chinese face:
// this build cuts faces, and the machine's fonts (not the program's) hold it.
bool FullFaceInstalled()
{
#ifdef KESTROVA_RUNTIME_SUBSET
    return QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"));
#else
    return false;
#endif
}

void WritePdf(const QString& path, const std::vector<Sheet>& sheets)
{
    const std::optional<QString> error = WriteSheetsPdf(path, sheets);
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
}

// A PDF of the summary of these lines alone, as a batch writes it, under
// that title block (dated 2026-12-25 when it has no date).
void WriteSummaryPdf(const QString& path, std::span<const SummaryLine> lines, TitleBlock block = {})
{
    if (block.Date.empty())
        block.Date = "2026-12-25";
    OutputFile file;
    QVERIFY(!file.open(path.toStdString()));
    {
        SheetPdfStream pdf(file, QStringLiteral("汇总"), SummaryTitle(), {});
        SummaryLinesInMemory source(lines);
        pdf.summary(source, block, 0);
        QVERIFY(pdf.finish());
    }
    QVERIFY(!file.finish());
}

// A word of a PDF where poppler finds it: its page (from 1) and its box, in
// points from the page's top left corner.
struct PdfWord {
    QString Text;
    int Page = 0;
    QRectF Box;
};

std::vector<PdfWord> PdfWords(const QString& path)
{
    const QString xhtml = PdfText(path, {QStringLiteral("-bbox")});
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    int page = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(xhtml)) {
        if (match.captured(5).isEmpty() && match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        QString text = match.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({text, page, QRectF(topLeft, bottomRight)});
    }
    return words;
}

}  // namespace

class TestSheetReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void pdfReadsAsThePlainText_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Cases().size(); ++i)
            QTest::addRow("%s", Cases()[i].Name) << int(i);
    }

    // Every digit, 力 and 足 as themselves, nothing added, nothing lost. The
    // text is read in the order it was written (-raw): poppler's default
    // guesses the order from the lines' heights and interleaves a table row
    // whose cells take different numbers of lines.
    void pdfReadsAsThePlainText()
    {
        QFETCH(int, index);
        const Sheet sheet = Cases()[std::size_t(index)].Make();
        const QString path = m_folder.filePath(QStringLiteral("sheet%1.pdf").arg(index));
        if (!QFileInfo::exists(path))
            WritePdf(path, {sheet});
        const QString expected = WithoutWhiteSpace(QString::fromStdString(SheetPlainText(sheet)));
        QCOMPARE(SheetTextOfPages(path, sheet, 1, PdfPages(path)), expected);
    }

    void documentReadsAsThePlainText_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Cases().size(); ++i)
            QTest::addRow("%s", Cases()[i].Name) << int(i);
    }

    // What the window shows: the same text, and the drawing in the document.
    void documentReadsAsThePlainText()
    {
        QFETCH(int, index);
        const Sheet sheet = Cases()[std::size_t(index)].Make();
        QTextDocument document;
        LoadSheet(document, sheet);
        QString shown = document.toPlainText();
        QCOMPARE(shown.count(QChar::ObjectReplacementCharacter), 1);  // the drawing
        shown.remove(QChar::ObjectReplacementCharacter);
        QCOMPARE(WithoutWhiteSpace(shown), WithoutWhiteSpace(QString::fromStdString(SheetPlainText(sheet))));
        QVERIFY(HasSheetDrawing(document));
        QVERIFY(SheetHtml(sheet, SheetImages::Embedded).contains(QStringLiteral("src=\"data:image/png;base64,")));
    }

    void conclusionTakesTheVerdictsColourOrTheTexts_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Cases().size(); ++i)
            QTest::addRow("%s", Cases()[i].Name) << int(i);
    }

    // A verdict is drawn in its colour; an estimate's diameter in the text's
    // own, so that it reads on the window's dark palette as on paper.
    void conclusionTakesTheVerdictsColourOrTheTexts()
    {
        QFETCH(int, index);
        const Sheet sheet = Cases()[std::size_t(index)].Make();
        QTextDocument document;
        LoadSheet(document, sheet);
        const std::vector<SheetLine> lines = SheetLines(sheet);
        const auto conclusion = std::ranges::find(lines, SheetLineKind::Conclusion, &SheetLine::Kind);
        QVERIFY(conclusion != lines.end());
        // The value may also open a warning or a note: look behind the label.
        const QTextCursor label = document.find(QString::fromStdString(conclusion->Cells.at(0)));
        QVERIFY(!label.isNull());
        const QString value = QString::fromStdString(conclusion->Cells.at(1));
        const QTextCursor found = document.find(value, label);
        QVERIFY2(!found.isNull(), qPrintable(value));
        QTextCursor inside(found);
        inside.setPosition(found.selectionStart() + 1);
        const QTextCharFormat format = inside.charFormat();
        if (sheet.Verdict)
            QCOMPARE(format.foreground().color(), PaperVerdictColour(*sheet.Verdict));
        else
            QVERIFY2(!format.hasProperty(QTextFormat::ForegroundBrush), qPrintable(format.foreground().color().name()));
    }

    // The look does not hang on the machine's fallback fonts: only the
    // built-in font and the document's own cut, embedded.
    void pdfEmbedsOnlyTheSheetFont()
    {
        const QString path = m_folder.filePath(QStringLiteral("fonts.pdf"));
        WritePdf(path, {EveryPart()});
        const QStringList rows = Run(KESTROVA_PDFFONTS, {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(!rows.isEmpty());
        for (const QString& row : rows) {
            QVERIFY2(row.startsWith(QStringLiteral("KestrovaSheetSans-"))
                         || row.startsWith(QStringLiteral("KestrovaSheetSansDocument")),
                     qPrintable(row));
            QVERIFY2(row.contains(QStringLiteral(" yes ")), qPrintable(row));
        }
    }

    // A document's cut is of the installed face of its own weight, whatever
    // other weights of the family are installed beside it (the extra weights
    // of a Chinese desktop name themselves "Regular" too).
    void documentCutHasItsWeight_data()
    {
        QTest::addColumn<FaceWeight>("weight");
        QTest::addColumn<int>("weightClass");
        QTest::newRow("regular") << FaceWeight::Regular << 400;
        QTest::newRow("bold") << FaceWeight::Bold << 700;
    }

    void documentCutHasItsWeight()
    {
        QFETCH(FaceWeight, weight);
        QFETCH(int, weightClass);
        const std::optional<CutFace> cut = CutInstalledFace(weight, {U'键', U'轴'}, QStringLiteral("WeightProbe"),
                                                            QStringLiteral("WeightProbe"));
        if (!cut)
            QSKIP("no full Chinese face of that weight installed");
        // The weight class, as the face's OS/2 table gives it (big-endian, at byte 4).
        const QByteArray os2 = QRawFont(cut->Data, 12).fontTable("OS/2");
        QVERIFY(os2.size() >= 6);
        QCOMPARE(static_cast<unsigned char>(os2[4]) << 8 | static_cast<unsigned char>(os2[5]), weightClass);
    }

    void labelsReadBackAsTyped_data()
    {
        // What a label reads back as, with the machine's full Chinese face
        // and with the built-in one alone, and the code points the sheet's
        // warning then names.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("withFullFace");
        QTest::addColumn<QString>("missingWithFullFace");
        QTest::addColumn<QString>("builtInOnly");
        QTest::addColumn<QString>("missingBuiltInOnly");
        const QString none;
        QTest::newRow("traditional") << QStringLiteral("齒輪箱 長軸 車床") << QStringLiteral("齒輪箱 長軸 車床") << none
                                     << QStringLiteral("□□箱 □□ □床")
                                     << QStringLiteral("U+8ECA、U+8EF8、U+8F2A、U+9577、U+9F52");
        // Beyond the Basic Multilingual Plane the PDF writer names no glyph.
        QTest::newRow("extension B") << QStringLiteral("𠮟责") << QStringLiteral("□责") << QStringLiteral("U+20B9F")
                                     << QStringLiteral("□责") << QStringLiteral("U+20B9F");
        // A radical drawn with its ideograph's glyph would read back as the
        // ideograph, or make the ideograph read back as the radical.
        QTest::newRow("radical beside its ideograph")
            << QStringLiteral("力⼒") << QStringLiteral("力□") << QStringLiteral("U+2F12")
            << QStringLiteral("力□") << QStringLiteral("U+2F12");
        QTest::newRow("emoji and private use")
            << QStringLiteral("A😀\uE000") << QStringLiteral("A□□") << QStringLiteral("U+E000、U+1F600")
            << QStringLiteral("A□□") << QStringLiteral("U+E000、U+1F600");
    }

    // Whatever a label holds reads back from the PDF as typed, in the
    // machine's full Chinese face cut for the document; a character that no
    // face has, or that would not read back, is a white square, and the
    // sheet's warnings name it.
    void labelsReadBackAsTyped()
    {
        QFETCH(QString, label);
        QFETCH(QString, withFullFace);
        QFETCH(QString, missingWithFullFace);
        QFETCH(QString, builtInOnly);
        QFETCH(QString, missingBuiltInOnly);
        const bool full = FullFaceInstalled();
        Sheet sheet = OfKey(KeyPage(KeyForm::Flat));
        sheet.Heading = {{"零件", label.toStdString()}};
        sheet.Block.Project = label.toStdString();
        Sheet expected = sheet;
        const QString readBack = full ? withFullFace : builtInOnly;
        const QString missing = full ? missingWithFullFace : missingBuiltInOnly;
        expected.Heading = {{"零件", readBack.toStdString()}};
        expected.Block.Project = readBack.toStdString();
        if (!missing.isEmpty())
            expected.Warnings.push_back("以下字符无法写入 PDF，以“□”代替：" + missing.toStdString() + "。");
        const QString path = m_folder.filePath(QStringLiteral("label-%1.pdf").arg(QString::fromUtf8(QTest::currentDataTag())));
        WritePdf(path, {sheet});
        QCOMPARE(SheetTextOfPages(path, expected, 1, PdfPages(path)),
                 WithoutWhiteSpace(QString::fromStdString(SheetPlainText(expected))));
    }

    // Each document's faces leave the application's fonts with it, and the
    // next document cuts its own: a second export of other characters
    // reads back as well as the first.
    void exportsLeaveNoFacesBehind()
    {
        const QStringList before = QFontDatabase::families();
        for (const char* label : {"齒輪箱", "長軸 車床"}) {
            Sheet sheet = OfKey(KeyPage(KeyForm::Flat));
            sheet.Heading = {{"零件", label}};
            const QString path = m_folder.filePath(QStringLiteral("again.pdf"));
            QFile::remove(path);
            WritePdf(path, {sheet});
            QCOMPARE(QFontDatabase::families(), before);
            if (FullFaceInstalled())
                QVERIFY(PdfText(path, {QStringLiteral("-raw")}, 1, 1).contains(QString::fromUtf8(label)));
        }
    }

    // Many sheets in one file: each starts on a page of its own.
    void eachSheetStartsANewPage()
    {
        std::vector<Sheet> sheets;
        std::vector<int> pages;
        for (std::size_t i = 0; i < Cases().size(); ++i) {
            sheets.push_back(Cases()[i].Make());
            const QString alone = m_folder.filePath(QStringLiteral("alone%1.pdf").arg(i));
            WritePdf(alone, {sheets.back()});
            pages.push_back(PdfPages(alone));
            QVERIFY(pages.back() >= 1);
        }
        const QString path = m_folder.filePath(QStringLiteral("all.pdf"));
        WritePdf(path, sheets);
        // Numbered through the document: 第 x 页 共 y 页 of all its pages.
        const int total = std::accumulate(pages.begin(), pages.end(), 0);
        int first = 1;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const QString title = QString::fromStdString(sheets[i].Title);
            const QString text = SheetTextOfPages(path, sheets[i], first, first + pages[i] - 1, total);
            QVERIFY2(text.startsWith(WithoutWhiteSpace(title)), qPrintable(QStringLiteral("page %1").arg(first)));
            QCOMPARE(text, WithoutWhiteSpace(QString::fromStdString(SheetPlainText(sheets[i]))));
            first += pages[i];
        }
        QCOMPARE(PdfPages(path), first - 1);
    }

    // Every sheet of a document is set at the one size, however long: the
    // section headings (and with them the text) of every sheet are as tall as
    // those of the first. A sheet that fits takes one page; one that does not
    // goes on over the next, not set smaller.
    void everySheetIsSetAtOneSize()
    {
        std::vector<Sheet> sheets;
        for (const Case& c : Cases())
            sheets.push_back(c.Make());
        const QString path = m_folder.filePath(QStringLiteral("one size.pdf"));
        WritePdf(path, sheets);
        const std::vector<PdfWord> words = PdfWords(path);
        for (const QString& heading : {QStringLiteral("已知条件"), QStringLiteral("计算过程")}) {
            std::vector<PdfWord> found;
            std::ranges::copy_if(words, std::back_inserter(found), [&](const PdfWord& w) { return w.Text == heading; });
            QCOMPARE(found.size(), sheets.size());
            for (const PdfWord& word : found)
                QVERIFY2(std::abs(word.Box.height() - found.front().Box.height()) < 0.01,
                         qPrintable(QStringLiteral("%1 on page %2: %3 pt, on the first %4 pt")
                                        .arg(heading)
                                        .arg(word.Page)
                                        .arg(word.Box.height())
                                        .arg(found.front().Box.height())));
        }
        const QString fits = m_folder.filePath(QStringLiteral("estimate.pdf"));
        WritePdf(fits, {OfShaft(ShaftPage(ShaftMode::Estimate, ShaftBasis::TorsionOnly))});
        QCOMPARE(PdfPages(fits), 1);
        const QString runsOn = m_folder.filePath(QStringLiteral("runs on.pdf"));
        WritePdf(runsOn, {OfSpline(SplinePage())});
        QCOMPARE(PdfPages(runsOn), 2);
    }

    // A printer's paper is what the user chose in the print dialog, not A4;
    // the PDF file is A4 portrait.
    void sheetsGoOnTheDevicesPaper()
    {
        const QString letter = m_folder.filePath(QStringLiteral("letter.pdf"));
        {
            QPdfWriter writer(letter);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            const Sheet sheet = OfSpline(SplinePage());
            QVERIFY(PaintSheets(writer, std::span<const Sheet>(&sheet, 1)));
        }
        QVERIFY(Run(KESTROVA_PDFINFO, {letter}).contains(QStringLiteral("612 x 792 pts (letter)")));
        const QString a4 = m_folder.filePath(QStringLiteral("a4.pdf"));
        WritePdf(a4, {OfSpline(SplinePage())});
        QVERIFY(Run(KESTROVA_PDFINFO, {a4}).contains(QStringLiteral("(A4)")));
    }

    void anExistingFileIsReplaced()
    {
        const QString path = m_folder.filePath(QStringLiteral("old.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not a pdf");
        old.close();
        WritePdf(path, {OfSpline(SplinePage())});
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
    }

    // The window asks about the name the user chose, a link among them, so
    // the PDF goes to the file that name designates: through the link, which
    // stays; a replaced file keeps its mode.
    void aLinkIsWrittenThroughAndAModeKept()
    {
        const QString target = m_folder.filePath(QStringLiteral("target.pdf"));
        const QString link = m_folder.filePath(QStringLiteral("link.pdf"));
        QVERIFY(QFile::link(QStringLiteral("target.pdf"), link));
        WritePdf(link, {OfSpline(SplinePage())});
        QVERIFY(QFileInfo(link).isSymLink());
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
        written.close();

        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        WritePdf(target, {OfSpline(SplinePage())});
        QCOMPARE(QFileInfo(target).permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                     | QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    }

    void aFailedWriteLeavesNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("existing folder")));
        QFile plain(m_folder.filePath(QStringLiteral("plain file")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // Root may write anywhere it can chmod, so these are places no one can write.
        QTest::newRow("a folder given as the name")
            << m_folder.filePath(QStringLiteral("existing folder")) << QStringLiteral("文件夹");
        QTest::newRow("a folder that does not exist")
            << m_folder.filePath(QStringLiteral("no such folder/sheet.pdf")) << QStringLiteral("不存在");
        QTest::newRow("under a plain file")
            << m_folder.filePath(QStringLiteral("plain file/sheet.pdf")) << QStringLiteral("不是文件夹");
        QTest::newRow("a folder no one may write") << QStringLiteral("/proc/sheet.pdf") << QStringLiteral("写入");
    }

    void aFailedWriteLeavesNothing()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const QStringList before = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const std::optional<QString> error = WriteSheetsPdf(path, std::vector<Sheet>{OfSpline(SplinePage())});
        QVERIFY(error.has_value());
        QVERIFY2(error->startsWith(QStringLiteral("无法保存 PDF 文件")), qPrintable(*error));
        QVERIFY2(error->contains(reason), qPrintable(*error));
        if (!QFileInfo(path).isDir())
            QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QDir(m_folder.filePath(QStringLiteral("existing folder"))).isEmpty());
    }

    // A disk that fills up part way: the size limit makes the file's writes
    // fail as a full disk does, a short write first and then an error.
    void aFullDiskLeavesNothing()
    {
        const QString path = m_folder.filePath(QStringLiteral("full disk.pdf"));
        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        rlimit small = saved;
        small.rlim_cur = 20000;
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        const std::optional<QString> error = WriteSheetsPdf(path, std::vector<Sheet>{EveryPart()});
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        QVERIFY(error.has_value());
        QVERIFY2(error->contains(QStringLiteral("磁盘可能已满")), qPrintable(*error));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(QDir(m_folder.path()).entryList({QStringLiteral("full disk*")}, QDir::Files), QStringList());
    }

    void drawingsAreDrawn_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Cases().size(); ++i)
            QTest::addRow("%s", Cases()[i].Name) << int(i);
    }

    // Each drawing has ink on it and a white border: nothing cut off at the edges.
    void drawingsAreDrawn()
    {
        QFETCH(int, index);
        const QImage image = SheetDrawingImage(Cases()[std::size_t(index)].Make(), 1).convertToFormat(QImage::Format_RGB32);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool white = image.pixel(x, y) == qRgb(255, 255, 255);
                ink += white ? 0 : 1;
                if (x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2)
                    QVERIFY2(white, qPrintable(QStringLiteral("ink at the edge, %1, %2").arg(x).arg(y)));
            }
        QVERIFY(ink > image.width() * image.height() / 20);
    }

    void drawingStaysInItsBox_data()
    {
        QTest::addColumn<int>("teeth");
        QTest::addColumn<int>("form");
        for (int teeth : {1, 2, 3, 4, 5, 6})
            for (const SplineForm form : {SplineForm::Involute, SplineForm::Rectangular})
                QTest::addRow("%s %d", form == SplineForm::Involute ? "involute" : "rectangular", teeth)
                    << teeth << int(form);
    }

    // A spline of few teeth has teeth as deep as its module is large: its
    // drawing still keeps within its box, with a white border, and paints
    // nothing round it (in a sheet, its text).
    void drawingStaysInItsBox()
    {
        QFETCH(int, teeth);
        QFETCH(int, form);
        const QSize size = SheetDrawingSize();
        constexpr int Margin = 40;
        QImage image(size + QSize(2 * Margin, 2 * Margin), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintSheetDrawing(painter, SplineOfTeeth(teeth, SplineForm(form)),
                              QRectF(QPointF(Margin, Margin), QSizeF(size)));
        }
        const QRect inside = QRect(QPoint(Margin, Margin), size).adjusted(2, 2, -2, -2);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool white = image.pixel(x, y) == qRgb(255, 255, 255);
                ink += white ? 0 : 1;
                if (!inside.contains(x, y))
                    QVERIFY2(white, qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
            }
        QVERIFY(ink > size.width() * size.height() / 20);
    }

    void drawingHasATipForEveryTooth_data()
    {
        QTest::addColumn<int>("teeth");
        QTest::addColumn<int>("form");
        QTest::addColumn<double>("radius");  // between root and tip, in the drawing's pixels
        for (int teeth : {6, 11, 14, 30, 48})
            QTest::addRow("involute %d", teeth) << teeth << int(SplineForm::Involute) << 78 + 0.3 * 156 / teeth;
        for (int teeth : {6, 8, 10, 16, 20})
            QTest::addRow("rectangular %d", teeth) << teeth << int(SplineForm::Rectangular) << 86.0;
    }

    // As many teeth as z: round a circle through the teeth (centred where the
    // drawing puts the spline), runs of the section's fill are teeth. Lines
    // crossing a tooth (centre lines, leaders) split a run only for a few
    // steps, far fewer than a gap between teeth takes.
    void drawingHasATipForEveryTooth()
    {
        QFETCH(int, teeth);
        QFETCH(int, form);
        QFETCH(double, radius);
        constexpr qreal Scale = 2;
        const QImage image = SheetDrawingImage(SplineOfTeeth(teeth, SplineForm(form)), Scale);
        const QPointF centre(150, 118);
        constexpr int Steps = 3600;
        // A quarter of the pitch: a gap between teeth is about half of it.
        const int ShortestGap = Steps / (4 * teeth);
        std::vector<bool> fill(Steps);
        for (int i = 0; i < Steps; ++i) {
            const double angle = 2 * std::numbers::pi * i / Steps;
            const QPointF at = (centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle))) * Scale;
            const QColor colour = image.pixelColor(at.toPoint());
            fill[std::size_t(i)] = std::abs(colour.red() - 0xdd) < 12 && std::abs(colour.blue() - 0xf0) < 12;
        }
        int runs = 0;
        int gap = ShortestGap;
        // Start at the end of a whole gap, so that a tooth across angle 0
        // (split by the centre line there) counts once.
        int start = 0;
        for (int empty = 0; start < 2 * Steps && (empty < ShortestGap || !fill[std::size_t(start % Steps)]);
             ++start)
            empty = fill[std::size_t(start % Steps)] ? 0 : empty + 1;
        start %= Steps;
        for (int k = 0; k < Steps; ++k) {
            const bool inTooth = fill[std::size_t((start + k) % Steps)];
            if (inTooth && gap >= ShortestGap)
                ++runs;
            gap = inTooth ? 0 : gap + 1;
        }
        QCOMPARE(runs, teeth);
    }

    void drawingHasTheRunsProportions_data()
    {
        QTest::addColumn<float>("bore");  // d, of a hollow shaft of D = 40
        QTest::addColumn<bool>("openAtAThird");
        QTest::addColumn<bool>("openAtTwoThirds");
        QTest::newRow("no bore") << 0.0F << false << false;
        QTest::newRow("a narrow bore") << 20.0F << true << false;
        QTest::newRow("a wide bore") << 32.0F << true << true;
    }

    // A hollow shaft's bore is as large against the section as d against D:
    // round the drawing's centre, the section is open where the bore is.
    void drawingHasTheRunsProportions()
    {
        QFETCH(float, bore);
        QFETCH(bool, openAtAThird);
        QFETCH(bool, openAtTwoThirds);
        ShaftInput in = ShaftPage(ShaftMode::Check, ShaftBasis::BendingAndTorsion, ShaftSection::Hollow);
        in.OuterDiameter = 40;
        in.InnerDiameter = bore;
        const QImage image = SheetDrawingImage(OfShaft(in), 1);
        const QPointF centre(200, 115);
        const double outer = 88;
        // Looked at along a line a little off the centre lines and the dimensions.
        const auto open = [&](double fraction) {
            const QPointF at = centre + QPointF(outer * fraction * std::cos(1.2), -outer * fraction * std::sin(1.2));
            return image.pixelColor(at.toPoint()) == QColor(Qt::white);
        };
        QCOMPARE(open(1.0 / 3), openAtAThird);
        QCOMPARE(open(2.0 / 3), openAtTwoThirds);
        QVERIFY(!open(0.9));
    }

    void linesStayVisibleWhenSmall_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Cases().size(); ++i)
            QTest::addRow("%s", Cases()[i].Name) << int(i);
    }

    // Drawn at a quarter of its size, the drawing keeps its lines: a line
    // thinner than a pixel comes out a pale grey. The labels, arrowheads and
    // the few lines that stay a pixel wide give under 200 dark pixels at this
    // size; the outlines and centre lines drawn a pixel wide, well over 300.
    void linesStayVisibleWhenSmall()
    {
        QFETCH(int, index);
        const Sheet sheet = Cases()[std::size_t(index)].Make();
        const QSize small = SheetDrawingSize() / 4;
        QImage image(small, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintSheetDrawing(painter, sheet, QRectF(QPointF(0, 0), QSizeF(small)));
        }
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += image.pixelColor(x, y).lightness() < 150 ? 1 : 0;
        QVERIFY2(dark > 250, qPrintable(QString::number(dark)));
    }

    // A drawing dimensions only what its sheet has: the taper key's sheet
    // works without a height, and its drawing shows none until the sheet has one.
    void drawingLabelsOnlyTheSheetsSymbols()
    {
        Sheet taper = OfKey(KeyPage(KeyForm::Taper));
        const auto uses = [](const Sheet& sheet, const std::string& symbol) {
            return std::any_of(sheet.Given.begin(), sheet.Given.end(),
                               [&](const SheetQuantity& q) { return q.Symbol == symbol; });
        };
        QVERIFY(!uses(taper, "k") && !uses(taper, "h"));
        const QImage without = SheetDrawingImage(taper, 1);
        SheetQuantity height;
        height.Caption = "工作高度";
        height.Symbol = "k";
        height.Value = "5";
        height.Unit = "mm";
        taper.Given.push_back(height);
        QVERIFY(SheetDrawingImage(taper, 1) != without);
    }

    // The drawing goes into the PDF as paths, not as a picture.
    void pdfHasNoPictures()
    {
        const QString path = m_folder.filePath(QStringLiteral("pictures.pdf"));
        std::vector<Sheet> sheets;
        for (const Case& c : Cases())
            sheets.push_back(c.Make());
        WritePdf(path, sheets);
        const QStringList images =
            Run(KESTROVA_PDFIMAGES, {QStringLiteral("-list"), path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2);  // the list's two heading lines, and nothing under them
    }

    // A batch opens with a summary: a line a sheet, in order, each with its
    // label, the comparison that governs it, its verdict and its notes; the
    // sheets follow it, each from a page of its own.
    void summaryComesFirst()
    {
        std::vector<Sheet> sheets{EveryPart(), OfKey(KeyPage(KeyForm::Taper)), Signed()};
        sheets[0].Warnings = {"所选组合不允许：许用应力为 0 MPa。", "受力足够大时应另行校核。"};
        const QString alone = m_folder.filePath(QStringLiteral("no summary.pdf"));
        WritePdf(alone, sheets);
        const QString path = m_folder.filePath(QStringLiteral("summary.pdf"));
        QVERIFY(!WriteSheetsPdf(path, sheets, true));
        QCOMPARE(PdfPages(path), PdfPages(alone) + 1);
        const QString summary = PdfText(path, {QStringLiteral("-raw")}, 1, 1);
        QVERIFY2(summary.startsWith(SummaryTitle()), qPrintable(summary));
        QVERIFY(PdfText(path, {QStringLiteral("-raw")}, 2, 2).startsWith(QString::fromStdString(sheets[0].Title)));
        // Read without white space: where a cell's text wraps is the face's
        // widths' business.
        const auto unspaced = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
        const QString flat = unspaced(summary);
        qsizetype from = 0;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const SummaryLine line = SummaryOf(sheets[i]);
            const QString expected = unspaced(QString::number(i + 1) + line.Label + line.Governing + line.Verdict);
            const qsizetype at = flat.indexOf(expected, from);
            QVERIFY2(at >= 0, qPrintable(expected + QStringLiteral(" in ") + summary));
            from = at + expected.size();
        }
        // The flat key checks two stresses; the one its margins name governs.
        QVERIFY(SummaryOf(sheets[0]).Governing.startsWith(QStringLiteral("σp = ")));
        QCOMPARE(SummaryOf(sheets[0]).Label, QStringLiteral("输出轴 A-1 张力足"));
        QCOMPARE(SummaryOf(sheets[0]).Warnings, QStringLiteral("所选组合不允许：许用应力为 0 MPa。 受力足够大时应另行校核。"));
        // And the properties a document manager reads.
        const QString meta = Run(KESTROVA_PDFINFO, {QStringLiteral("-meta"), path});
        QVERIFY2(meta.contains(QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>") + SummaryTitle()),
                 qPrintable(meta));
        QVERIFY(meta.contains(QStringLiteral("<pdf:Producer>") + ProgramAndVersion()));
    }

    // A proposal of a standard part concludes in a sentence; its summary line
    // gives the deciding check and what is proposed, or why nothing is.
    void summaryOfAProposalGivesItsGist()
    {
        standards::KeyProposalInput in;
        in.Torque = 300;
        in.ShaftDiameter = 30;
        const SummaryLine proposed = SummaryOf(standards::KeyProposalSheet(in, standards::ProposeFlatKey(in)));
        QCOMPARE(proposed.Verdict, QStringLiteral("GB/T 1096 键 8×7×40"));
        QVERIFY2(proposed.Governing.startsWith(QStringLiteral("选用 L = 40 mm，l = 32 mm：σp = ")),
                 qPrintable(proposed.Governing));
        in.Torque = 900;
        const standards::KeyProposal none = standards::ProposeFlatKey(in);
        const SummaryLine refused = SummaryOf(standards::KeyProposalSheet(in, none));
        QCOMPARE(refused.Governing, QString::fromStdString(standards::DescribeKeyProposal(none, in)));
        QVERIFY(refused.Verdict.isEmpty());
        // The checks' own lines are as they were.
        const SummaryLine check = SummaryOf(OfKey(KeyPage(KeyForm::Taper)));
        QCOMPARE(check.Verdict, QStringLiteral("强度不够!"));
        // An estimate has no verdict: its line concludes the least diameter.
        const SummaryLine estimate = SummaryOf(OfShaft(ShaftPage(ShaftMode::Estimate, ShaftBasis::BendingAndTorsion)));
        QCOMPARE(estimate.Verdict, QStringLiteral("估算轴径 D ≥ 26.467 mm"));
        QVERIFY2(estimate.Governing.startsWith(QStringLiteral("按工作应力计算校核 D = 26.467 mm")), qPrintable(estimate.Governing));
    }

    // However many rows a batch has, a summary line's number and its sheet's page are never broken
    // over two lines: laid out as on the PDF's page (A4 less its margins,
    // measured at 96 to the inch), on the first page and on a later one.
    void summaryNumbersStayWhole_data()
    {
        QTest::addColumn<int>("first");
        QTest::newRow("first page") << 1;
        QTest::newRow("five and six digits") << 99998;
    }
    void summaryNumbersStayWhole()
    {
        QFETCH(int, first);
        const SummaryLine line{QStringLiteral("K100000 输出轴"), QStringLiteral("σp = 177.778 MPa ≤ [σp] = 200 MPa"),
                               QStringLiteral("强度足够!"), QString()};
        std::vector<SummaryLine> lines(4, line);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i].Line = first + static_cast<long>(i);
            lines[i].FirstPage = lines[i].Line;
        }
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(3780);
        device.setDotsPerMeterY(3780);
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&device);
        document.setDocumentMargin(0);
        document.setDefaultFont(SheetFont());
        document.setHtml(SummaryHtml(lines, first == 1, 30000));
        document.setTextWidth(174 / 25.4 * 96);
        QTextTable* table = nullptr;
        for (QTextFrame* frame : document.rootFrame()->childFrames())
            if ((table = qobject_cast<QTextTable*>(frame)) != nullptr)
                break;
        QVERIFY(table != nullptr);
        const int heads = first == 1 ? 1 : 0;
        QCOMPARE(table->rows(), heads + 4);
        for (int row = heads; row < table->rows(); ++row) {
            const QTextBlock block = table->cellAt(row, 0).firstCursorPosition().block();
            QCOMPARE(block.text(), QString::number(first + row - heads));
            QCOMPARE(block.layout()->lineCount(), 1);
            const QTextBlock page = table->cellAt(row, table->columns() - 1).firstCursorPosition().block();
            QCOMPARE(page.text(), QString::number(30000 + first + row - heads));
            QCOMPARE(page.layout()->lineCount(), 1);
        }
    }

    void summaryLinesAreNeverCut_data()
    {
        // A batch's lines, one of them (the one numbered) far too long for a page.
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("tooLong");
        QTest::newRow("lines of one to four lines each") << 90 << 0;
        QTest::newRow("a label too long for a page") << 12 << 5;
        // More lines than the summary holds at a time, so that its pages
        // are laid out from lines read in several turns.
        QTest::newRow("lines read in turns") << 300 << 0;
        QTest::newRow("a label too long, in a later turn") << 160 << 140;
    }

    // A summary line at a page's foot goes whole onto the next page, its
    // warning with it; one taller than a page goes on over the next, which
    // says that it continues the line. Every line reads back whole, in order.
    void summaryLinesAreNeverCut()
    {
        QFETCH(int, lines);
        QFETCH(int, tooLong);
        std::vector<SummaryLine> summary;
        for (int i = 1; i <= lines; ++i) {
            QString warning;
            for (int k = 0; k <= i % 4; ++k)
                warning += QStringLiteral("行%1之%2：所需的最小直径 d = 35.1 mm。").arg(i).arg(k);
            QString label = QStringLiteral("K%1").arg(i);
            if (i == tooLong)
                for (int k = 0; k < 700; ++k)
                    label += QStringLiteral(" 长标签%1").arg(k);
            summary.push_back({label, QStringLiteral("σp = 1.%1 MPa ≤ [σp] = 200 MPa").arg(i),
                               QStringLiteral("强度足够!"), warning, i, 0});
        }
        const QString path = m_folder.filePath(QStringLiteral("summary of %1.pdf").arg(lines));
        WriteSummaryPdf(path, summary);
        const int pages = PdfPages(path);
        QVERIFY(pages > 1);
        TitleBlock block;
        block.Date = "2026-12-25";
        const QString head = QStringLiteral("%1（续）行号 %2").arg(SummaryTitle()).arg(tooLong);
        QString all;
        int continuedOn = 0;
        for (int page = 1; page <= pages; ++page) {
            QString text = TextOfPages(path, block, QString(), page, page, pages);
            if (text.startsWith(WithoutWhiteSpace(head))) {
                continuedOn = page;
                text.remove(0, WithoutWhiteSpace(head).size());
            }
            // Each line's warning on the page of its line.
            for (const SummaryLine& line : summary)
                if (text.contains(WithoutWhiteSpace(line.Governing)))
                    QVERIFY2(text.contains(WithoutWhiteSpace(line.Warnings)),
                             qPrintable(QStringLiteral("page %1: %2").arg(page).arg(line.Warnings)));
            all += text;
        }
        qsizetype at = 0;
        // The label of a line over two pages reads back in two parts, its
        // other cells between them.
        for (std::size_t i = 0; i < summary.size(); ++i)
            for (const QString& cell : {int(i) + 1 == tooLong ? QStringLiteral("K%1").arg(tooLong) : summary[i].Label,
                                        summary[i].Governing, summary[i].Warnings}) {
                at = all.indexOf(WithoutWhiteSpace(cell), at);
                QVERIFY2(at >= 0, qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(cell.left(100))));
            }
        QCOMPARE(continuedOn > 0, tooLong > 0);
        // The line over more pages: each of its label's words once.
        if (tooLong > 0)
            for (int k = 0; k < 700; ++k)
                QCOMPARE(all.count(QStringLiteral("长标签%1长").arg(k)) + all.count(QStringLiteral("长标签%1控").arg(k)), 1);
    }

    void titleBlockEntriesWrapOrAreCut_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << QStringLiteral("KS-7") << false;
        QTest::newRow("two lines") << QStringLiteral("一级减速器 车床主轴") << false;
        QTest::newRow("far too long")
            << QStringLiteral("一级减速器车床主轴箱体第二中间轴左端轴承盖连接螺栓组与定位销的强度校核项目") << true;
        // Longer than a sheet shows any label: cut beforehand, named once.
        QString longer;
        for (int k = 100; k <= 160; ++k)
            longer += QStringLiteral("第%1节").arg(k);
        QTest::newRow("longer than any label shown") << longer << true;
    }

    // A title block's entry too long for its box is set smaller, on two
    // lines, but never below 6.5 pt (three quarters of the captions' 8.5 pt);
    // what does not fit even so is cut, its end a "…", and the sheet's
    // warnings say so, once, also for an entry cut for its length beforehand
    // (CutLongLabels). The summary's page carries the document's entries.
    void titleBlockEntriesWrapOrAreCut()
    {
        QFETCH(QString, entry);
        QFETCH(bool, cut);
        Sheet sheet = OfShaft(ShaftPage(ShaftMode::Estimate, ShaftBasis::TorsionOnly));
        sheet.Block.Project = entry.toStdString();
        sheet.Block.DesignedBy = entry.toStdString();
        const QString path = m_folder.filePath(QStringLiteral("block %1.pdf").arg(QString::fromUtf8(QTest::currentDataTag())));
        WritePdf(path, {sheet});
        const int pages = PdfPages(path);
        QString text;
        for (int page = 1; page <= pages; ++page)
            text += WithoutWhiteSpace(PdfText(path, {QStringLiteral("-raw")}, page, page));
        const QString warning = QStringLiteral("标题栏中的“项目”写不下");
        QCOMPARE(text.count(warning), cut ? 1 : 0);
        QCOMPARE(text.count(QStringLiteral("标题栏中的“设计”写不下")), cut ? 1 : 0);
        QVERIFY2(!text.contains(QStringLiteral("“项目”长")), qPrintable(text.right(300)));
        if (cut) {
            QVERIFY2(text.contains(WithoutWhiteSpace(entry.left(8))), qPrintable(text.right(300)));
            QVERIFY(text.contains(QStringLiteral("…")));
            QVERIFY(!text.contains(WithoutWhiteSpace(entry.right(6))));
        } else {
            QCOMPARE(text.count(WithoutWhiteSpace(entry)), 2);
        }
        // Never smaller than 6.5 pt: the entry's words against the caption 项目 at 8.5 pt.
        const std::vector<PdfWord> words = PdfWords(path);
        const auto caption = std::ranges::find(words, QStringLiteral("项目"), &PdfWord::Text);
        QVERIFY(caption != words.end());
        for (const PdfWord& word : words)
            if (word.Page == caption->Page && WithoutWhiteSpace(entry).startsWith(word.Text.left(3))
                && word.Box.top() > caption->Box.top() - 30)
                QVERIFY2(word.Box.height() >= caption->Box.height() * 6.5 / 8.5 - 0.05,
                         qPrintable(QStringLiteral("%1: %2 pt against %3").arg(word.Text).arg(word.Box.height())
                                        .arg(caption->Box.height())));

        const QString summary = m_folder.filePath(QStringLiteral("summary block %1.pdf").arg(QString::fromUtf8(QTest::currentDataTag())));
        WriteSummaryPdf(summary, std::vector<SummaryLine>{SummaryOf(sheet)}, sheet.Block);
        const QString first = WithoutWhiteSpace(PdfText(summary, {QStringLiteral("-raw")}, 1, 1));
        QVERIFY2(first.contains(WithoutWhiteSpace(cut ? entry.left(8) : entry)), qPrintable(first.right(300)));
    }

    // The title, the program and its version in the document's properties.
    void pdfNamesItsTitleAndProgram()
    {
        const QString path = m_folder.filePath(QStringLiteral("info.pdf"));
        WritePdf(path, {Signed()});
        const QString info = Run(KESTROVA_PDFINFO, {path});
        const auto field = [&info](const QString& name) {
            return QRegularExpression(QStringLiteral("^%1:\\s+(.*)$").arg(name), QRegularExpression::MultilineOption)
                .match(info)
                .captured(1);
        };
        QCOMPARE(field(QStringLiteral("Title")), QString::fromStdString(Signed().Title));
        QCOMPARE(field(QStringLiteral("Creator")), ProgramAndVersion());
        QVERIFY(ProgramAndVersion().startsWith(QStringLiteral("Kestrova 0.")));
    }

    // The text a checker signs: the title block's entries, the date and the
    // page's number of the sheet's pages, on each page.
    void everyPageCarriesTheTitleBlock()
    {
        const QString path = m_folder.filePath(QStringLiteral("long.pdf"));
        WritePdf(path, {Long()});
        const int pages = PdfPages(path);
        QVERIFY(pages >= 2);
        for (int page = 1; page <= pages; ++page) {
            const QString text = PdfText(path, {QStringLiteral("-raw")}, page, page);
            for (const char* entry : {"KS-7", "A-1234", "P 3", "Li", "Wang", "Zhao", "Sun", "日期 2026-12-25"})
                QVERIFY2(text.contains(QString::fromUtf8(entry)), entry);
            QVERIFY(text.contains(QStringLiteral("第 %1 页 共 %2 页").arg(page).arg(pages)));
        }
    }

    void formulasAreNeverBroken_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Cases().size(); ++i)
            QTest::addRow("%s", Cases()[i].Name) << int(i);
    }

    // A formula, or the same with its numbers, is on one line of its cell:
    // one too long for its column has a line of its own.
    void formulasAreNeverBroken()
    {
        QFETCH(int, index);
        const Sheet sheet = Cases()[std::size_t(index)].Make();
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setPageSize(QSizeF(658, 1e6));
        LoadSheet(document, sheet);
        const std::vector<SheetLine> lines = SheetLines(sheet);
        int found = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (const SheetLine& line : lines) {
                if (line.Kind != SheetLineKind::Step)
                    continue;
                for (std::size_t cell = 1; cell <= 2; ++cell)
                    if (block.text().replace(QChar::Nbsp, QLatin1Char(' ')) == QString::fromStdString(line.Cells[cell])) {
                        ++found;
                        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
                    }
            }
        QCOMPARE(found, 2 * int(sheet.Steps.size()));
    }

    void captionsAreNeverBrokenInsideAWord_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Cases().size(); ++i)
            QTest::addRow("%s", Cases()[i].Name) << int(i);
    }

    // A Chinese caption has no blanks to break at, and would break inside a
    // word (抗扭截面系|数): each caption of the tables is on one line.
    void captionsAreNeverBrokenInsideAWord()
    {
        QFETCH(int, index);
        const Sheet sheet = Cases()[std::size_t(index)].Make();
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setPageSize(QSizeF(658, 1e6));
        LoadSheet(document, sheet);
        QVERIFY(document.pageCount() == 1);  // laid out to the end
        QStringList captions;
        for (const SheetLine& line : SheetLines(sheet))
            if (line.Kind == SheetLineKind::Given || line.Kind == SheetLineKind::Step
                || line.Kind == SheetLineKind::Allowable || line.Kind == SheetLineKind::Margin)
                captions << QString::fromStdString(line.Cells.at(0));
        int found = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            if (captions.contains(block.text().replace(QChar::Nbsp, QLatin1Char(' ')))) {
                ++found;
                QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
            }
        QVERIFY(found >= int(captions.size()));
    }

    // Notes that put a comparison, a number with its unit and a standard's
    // name at every place of a line: no line ends or starts at an "=", none
    // parts a number from its unit or "GB/T" from its number.
    void linesBreakOnlyWhereTheyMay()
    {
        Sheet sheet = OfKey(KeyPage(KeyForm::Flat));
        sheet.Notes.clear();
        const std::string note = " 校核 σp = 179.556 MPa ≤ [σp] = 200 MPa，所需的最小直径 d = 35.1 mm，"
                                 "选用键 GB/T 1096-2003 与 GB/T 1144-2001 花键。";
        for (int lead = 0; lead < 40; ++lead)
            sheet.Notes.push_back(std::string(std::size_t(lead), 'x') + note + note + note);
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setPageSize(QSizeF(658, 1e6));
        LoadSheet(document, sheet);
        QCOMPARE(document.pageCount(), 1);  // laid out to the end
        const QRegularExpression numberThenUnit(QStringLiteral("\\d$"));
        const QRegularExpression unit(QStringLiteral("^(MPa|mm|N·m|%)"));
        int breaks = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            QTextLayout* layout = block.layout();
            for (int i = 1; i < layout->lineCount(); ++i) {
                ++breaks;
                const int at = layout->lineAt(i).textStart();
                const QString before = text.left(at).trimmed();
                const QString after = text.mid(at).trimmed();
                const QString where = QStringLiteral("%1 | %2").arg(before.right(20), after.left(20));
                QVERIFY2(!before.endsWith(QLatin1Char('=')) && !after.startsWith(QLatin1Char('=')), qPrintable(where));
                QVERIFY2(!(before.contains(numberThenUnit) && after.contains(unit)), qPrintable(where));
                QVERIFY2(!before.endsWith(QStringLiteral("GB/T")), qPrintable(where));
            }
        }
        QVERIFY2(breaks >= 80, qPrintable(QString::number(breaks)));
    }

    // Paper is black on white with its light shading, whatever the desktop's
    // colours: the pages painted under a dark palette are those painted
    // under the light one, pixel for pixel.
    void paperIgnoresTheDesktopsPalette()
    {
        const auto page = [this](const QString& name) {
            const QString path = m_folder.filePath(name + QStringLiteral(".pdf"));
            WritePdf(path, {EveryPart()});
            Run(KESTROVA_PDFTOPPM, {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                    QStringLiteral("-singlefile"), path, m_folder.filePath(name)});
            return QImage(m_folder.filePath(name + QStringLiteral(".png"))).convertToFormat(QImage::Format_RGB32);
        };
        const QPalette saved = QGuiApplication::palette();
        const QImage light = page(QStringLiteral("light"));
        QPalette dark;
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            dark.setColor(role, QColor(0x24, 0x24, 0x24));
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, QColor(0xe8, 0xe8, 0xe8));
        QGuiApplication::setPalette(dark);
        const QImage shown = page(QStringLiteral("dark"));
        QGuiApplication::setPalette(saved);
        QVERIFY(!light.isNull());
        QCOMPARE(shown, light);
        // And it is black text on white with the shading, not an empty page.
        int black = 0;
        int shade = 0;
        for (int y = 0; y < light.height(); ++y)
            for (int x = 0; x < light.width(); ++x) {
                const QColor c = light.pixelColor(x, y);
                black += c.lightness() < 60 ? 1 : 0;
                shade += std::abs(c.red() - 0xee) < 4 && std::abs(c.blue() - 0xf6) < 4 ? 1 : 0;
            }
        QVERIFY(black > 500);
        QVERIFY(shade > 2000);
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestSheetReport)
#include "tst_sheetreport.moc"
