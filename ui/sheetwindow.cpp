#include "sheetwindow.h"

#include "buttoncaption.h"

#include "messages.h"
#include "pdfexport.h"
#include "printerchoice.h"
#include "readablecolour.h"
#include "sessionsheets.h"
#include "sessionsheetsdialog.h"
#include "sessiontitleblock.h"
#include "sheetaccessible.h"

#include "core/sheettext.h"
#include "report/sheetfont.h"
#include "report/sheethtml.h"
#include "report/sheetpdf.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstddef>
#include <memory>
#include <span>
#include <utility>

namespace kestrova {

namespace {

// The width of a sheet's text on A4 paper (174 mm at 96 pixels to the inch):
// the sheet's tables are laid out for it.
constexpr int PaperTextWidth = 658;
// The text's layout may come out a pixel wider than the width it was given.
constexpr int RoundingSlack = 4;

// The colours of the sheet in the window: the row shading a step from the
// window's base towards its text, the verdict in its readable shade on both.
SheetColours WindowColours(const QPalette& palette, const Sheet& sheet)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const bool dark = base.lightness() < text.lightness();
    SheetColours colours;
    if (dark) {
        constexpr int Step = 12;  // per cent of the way to the text's colour
        colours.Shade = QColor((base.red() * (100 - Step) + text.red() * Step) / 100,
                               (base.green() * (100 - Step) + text.green() * Step) / 100,
                               (base.blue() * (100 - Step) + text.blue() * Step) / 100);
    }
    if (sheet.Verdict)
        colours.Verdict = ReadableColour(PaperVerdictColour(*sheet.Verdict), base, {colours.Shade});
    return colours;
}

// Enter in a title block field goes on to the next field, as in a form;
// after the last one it does nothing. Left to the window, it would press
// the default button and close the window, with what was typed.
class EnterToNextField : public QObject {
public:
    EnterToNextField(QLineEdit* field, QLineEdit* next) : QObject(field), m_next(next) { field->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (m_next)
            m_next->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QLineEdit* m_next;
};

// The line under the buttons that says where an export went: selectable,
// so that the path can be copied, and wrapped (a path without blanks
// anywhere), so that a long one does not widen the window.
QLabel* MakeStatusLine()
{
    auto* status = new QLabel;
    status->setObjectName(QStringLiteral("SheetStatus"));
    status->setWordWrap(true);
    status->setTextFormat(Qt::PlainText);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return status;
}

QPushButton* MakeButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton;
    SetButtonCaption(button, caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

SheetWindow::SheetWindow(Sheet sheet, QWidget* parent)
    : QDialog(parent), m_sheet(std::move(sheet)), m_chooseFile(ChoosePdfFileInDialog)
{
    // The window opens on the run it shows; its day is the sheet's date.
    if (m_sheet.Block.Date.empty())
        m_sheet.Block.Date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    setObjectName(QStringLiteral("CalculationSheet"));
    setWindowTitle(QString::fromStdString(m_sheet.Title) + QStringLiteral(" - Kestrova"));
    setSizeGripEnabled(true);
    // A window of its own, not a dialog held above the program's window:
    // several are read beside it and behind it, each can be minimised and
    // maximised, and the program's window comes to the front when clicked.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);

    m_text = new QTextBrowser;
    ExposeSheetToScreenReaders(m_text, m_sheet);
    m_text->setObjectName(QStringLiteral("SheetText"));
    m_text->setAccessibleName(QString::fromStdString(m_sheet.Title));
    m_text->setOpenLinks(false);
    // The browser is in the sheet's font itself: a change of the program's
    // fonts (the system's fonts coming back for a character the built-in
    // faces lack) resets the document's font to the browser's, and the sheet
    // must still look as it prints.
    m_text->setFont(SheetFont());
    loadSheet();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTitleBlock());
    layout->addWidget(m_text, 1);
    layout->addWidget(buildButtons());
    m_status = MakeStatusLine();
    layout->addWidget(m_status);
    addPageKeys();
    // Read from the sheet: the title block's fields are filled only when it goes on paper.
    m_text->setFocus();

    // Laid out as wide as the sheet is on paper, so that it wraps as it will
    // print; the window is made wide enough to show that width whole, where
    // the screen has room for it (on a narrower one the sheet scrolls).
    const int margins = 2 * int(m_text->document()->documentMargin());
    m_text->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_text->setLineWrapColumnOrWidth(PaperTextWidth + margins);
    const int frame = 2 * m_text->frameWidth();
    const int scrollBar = m_text->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_text);
    const QRect screen = this->screen()->availableGeometry();
    const int whole = PaperTextWidth + margins + frame + scrollBar + RoundingSlack;
    // What the window adds round the sheet: its margins and its frame.
    constexpr int WindowAround = 80;
    m_text->setMinimumWidth(qMin(whole, screen.width() - WindowAround));
    // The window manager's frame goes round the window, within the screen too.
    constexpr QSize FrameAround(16, 48);
    resize(qMin(sizeHint().width(), screen.width() - FrameAround.width()),
           qMin(qMax(screen.height() * 17 / 20, 480), screen.height() - FrameAround.height()));
}

void SheetWindow::loadSheet()
{
    m_loading = true;
    LoadSheet(*m_text->document(), m_sheet, WindowColours(m_text->palette(), m_sheet));
    m_loading = false;
    // The browser's cursor was pushed to the end as the sheet went in; the
    // sheet is read from its title.
    m_text->moveCursor(QTextCursor::Start);
}

void SheetWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The shading and the verdict's shade follow the palette.
    if (event->type() == QEvent::PaletteChange && m_text != nullptr && !m_loading)
        loadSheet();
}

QWidget* SheetWindow::buildTitleBlock()
{
    struct Field {
        const char* Name;
        const char* Caption;
        std::string TitleBlock::*Member;
    };
    static const Field fields[] = {
        {"SheetProject", "项目", &TitleBlock::Project},       {"SheetPart", "图号/零件", &TitleBlock::Part},
        {"SheetPosition", "位置", &TitleBlock::Position},     {"SheetRevision", "版本", &TitleBlock::Revision},
        {"SheetDesignedBy", "设计", &TitleBlock::DesignedBy}, {"SheetCheckedBy", "校对", &TitleBlock::CheckedBy},
        {"SheetReviewedBy", "审核", &TitleBlock::ReviewedBy}, {"SheetApprovedBy", "批准", &TitleBlock::ApprovedBy},
    };
    auto* box = new QGroupBox(QStringLiteral("标题栏"));
    box->setObjectName(QStringLiteral("SheetTitleBlock"));
    auto* grid = new QGridLayout(box);
    constexpr int PerRow = 4;
    int index = 0;
    for (const Field& field : fields) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(field.Name));
        edit->setText(QString::fromStdString(m_sheet.Block.*field.Member));
        auto* label = new QLabel(QString::fromUtf8(field.Caption));
        label->setBuddy(edit);
        edit->setAccessibleName(label->text());
        grid->addWidget(label, index / PerRow, 2 * (index % PerRow));
        grid->addWidget(edit, index / PerRow, 2 * (index % PerRow) + 1);
        m_blockFields.emplace_back(field.Member, edit);
        ++index;
    }
    offerSessionEntries();
    for (const auto& [member, edit] : m_blockFields)
        connect(edit, &QLineEdit::textEdited, this, &SheetWindow::titleBlockEdited);
    for (std::size_t i = 0; i < m_blockFields.size(); ++i)
        new EnterToNextField(m_blockFields[i].second,
                             i + 1 < m_blockFields.size() ? m_blockFields[i + 1].second : nullptr);
    return box;
}

// The entries last typed in the session's sheet windows are offered in the
// fields the sheet's own title block leaves empty, and what is typed here is
// offered in the next; this window's fields change only by the user's hand.
void SheetWindow::offerSessionEntries()
{
    SessionTitleBlock* session = SessionTitleBlock::of(parentWidget());
    if (!session)
        return;
    for (const auto& [member, edit] : m_blockFields) {
        if (edit->text().isEmpty())
            edit->setText(QString::fromStdString(session->entries().*member));
        connect(edit, &QLineEdit::textEdited, session,
                [session, member](const QString& text) { session->setEntry(member, text.toStdString()); });
    }
}

// Ctrl+Home and Ctrl+End go to the sheet's top and foot, Page Up and Page
// Down turn its pages, wherever the focus is (a title block field keeps
// the keys it edits with).
void SheetWindow::addPageKeys()
{
    QScrollBar* bar = m_text->verticalScrollBar();
    const auto add = [this](const QKeySequence& keys, std::function<void()> action) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_Home), [this, bar] {
        m_text->moveCursor(QTextCursor::Start);
        bar->setValue(bar->minimum());
    });
    add(QKeySequence(Qt::CTRL | Qt::Key_End), [this, bar] {
        m_text->moveCursor(QTextCursor::End);
        bar->setValue(bar->maximum());
    });
    add(QKeySequence(Qt::Key_PageUp), [bar] { bar->triggerAction(QAbstractSlider::SliderPageStepSub); });
    add(QKeySequence(Qt::Key_PageDown), [bar] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); });
}

TitleBlock SheetWindow::titleBlock() const
{
    TitleBlock block = m_sheet.Block;
    for (const auto& [member, edit] : m_blockFields)
        block.*member = edit->text().toStdString();
    return block;
}

Sheet SheetWindow::paperSheet() const
{
    Sheet sheet = m_sheet;
    sheet.Block = titleBlock();
    return sheet;
}

QWidget* SheetWindow::buildButtons()
{
    QPushButton* copy = MakeButton("SheetCopy", QStringLiteral("复制(&C)"));
    QPushButton* print = MakeButton("SheetPrint", QStringLiteral("打印(&P)…"));
    QPushButton* pdf = MakeButton("SheetPdf", QStringLiteral("导出 PDF(&E)…"));
    QPushButton* close = MakeButton("SheetClose", QStringLiteral("关闭"));
    close->setDefault(true);
    connect(copy, &QPushButton::clicked, this, &SheetWindow::copySheet);
    connect(print, &QPushButton::clicked, this, &SheetWindow::printSheet);
    connect(pdf, &QPushButton::clicked, this, &SheetWindow::exportPdf);
    connect(close, &QPushButton::clicked, this, &SheetWindow::reject);
    // The session's list, from any of its sheets: where the sheets of the
    // session are gathered into one document.
    QPushButton* list = nullptr;
    if (SessionSheets::of(parentWidget())) {
        list = MakeButton("SheetSessionList", QStringLiteral("本次计算书(&L)…"));
        connect(list, &QPushButton::clicked, this, [this] { ShowSessionSheets(parentWidget()); });
    }

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(copy);
    layout->addWidget(print);
    layout->addWidget(pdf);
    if (list)
        layout->addWidget(list);
    layout->addStretch();
    layout->addWidget(close);
    return row;
}

void SheetWindow::copySheet()
{
    // Formatted for a word processor, with the drawing inside the HTML since
    // the receiving program cannot ask for it; plain for an editor.
    auto* data = new QMimeData;
    data->setHtml(SheetHtml(m_sheet, SheetImages::Embedded));
    data->setText(QString::fromStdString(SheetPlainText(m_sheet)));
    QGuiApplication::clipboard()->setMimeData(data);
}

void SheetWindow::printSheet()
{
    const PrinterChoice choice =
        ChoosePrinter(this, QString::fromStdString(m_sheet.Title), QStringLiteral("打印计算书"));
    if (!choice.available) {
        ShowWarning(this, QStringLiteral("无法打印计算书：打印模块没有装好（%1）。").arg(choice.error));
        return;
    }
    if (choice.printer == nullptr)
        return;
    const Sheet sheet = paperSheet();
    if (!PaintSheets(*choice.printer, std::span<const Sheet>(&sheet, 1)))
        ShowWarning(this, QStringLiteral("无法打印计算书：打印机没有接受输出。"));
}

QString SheetWindow::suggestedFileName() const
{
    return InDocumentsFolder(QString::fromStdString(m_sheet.Title) + QStringLiteral(".pdf"));
}

void SheetWindow::exportPdf()
{
    const PdfExport done = ExportPdf(this, m_chooseFile, suggestedFileName(), [this](const QString& fileName) {
        const Sheet sheet = paperSheet();
        return WriteSheetsPdf(fileName, std::span<const Sheet>(&sheet, 1));
    });
    if (done.Result == PdfExport::Outcome::Failed)
        m_status->clear();
    if (done.Result == PdfExport::Outcome::Written)
        m_status->setText(QStringLiteral("已导出：") + QDir::toNativeSeparators(done.FileName));
}

}  // namespace kestrova
