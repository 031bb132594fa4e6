#include "sessionsheetsdialog.h"

#include "buttoncaption.h"
#include "sessionsheets.h"
#include "sessiontitleblock.h"

#include "report/sheetpdf.h"
#include "report/sheetsummary.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace kestrova {

namespace {

enum Column { NumberColumn, TimeColumn, LabelColumn, JobColumn, GoverningColumn, VerdictColumn };

constexpr int IdRole = Qt::UserRole;

QPushButton* MakeButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton;
    SetButtonCaption(button, caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

std::uint64_t IdOf(const QTreeWidgetItem* line)
{
    return line->data(NumberColumn, IdRole).toULongLong();
}

}  // namespace

SessionSheetsDialog::SessionSheetsDialog(SessionSheets& sheets, QWidget* parent)
    : QDialog(parent), m_sheets(sheets), m_chooseFile(ChoosePdfFileInDialog)
{
    setObjectName(QStringLiteral("SessionSheetsDialog"));
    setWindowTitle(QStringLiteral("本次计算书 - Kestrova"));
    setSizeGripEnabled(true);
    // A window of its own, as the sheet windows are: not held above the
    // program's window, whose fields it would cover.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);

    auto* note = new QLabel(QStringLiteral("本次运行中算出的计算书（最近 %1 份）。勾选要汇编的计算书，"
                                           "导出为一个 PDF：先是汇总页，页码贯穿全文；在计算书窗口中改过标题栏的，用其标题栏，其余用本次最后填写的标题栏。")
                                .arg(SessionSheets::Capacity));
    note->setWordWrap(true);

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("SessionSheetList"));
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setHeaderLabels({QStringLiteral("序号"), QStringLiteral("时间"), QStringLiteral("标签"),
                             QStringLiteral("计算"), QStringLiteral("控制值"), QStringLiteral("结论")});
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(GoverningColumn, QHeaderView::Stretch);
    for (const SessionSheet& kept : m_sheets.sheets())
        addLine(kept);
    connect(&m_sheets, &SessionSheets::added, this, [this](std::uint64_t id) {
        dropLinesOfDroppedSheets();
        if (const SessionSheet* kept = m_sheets.find(id))
            addLine(*kept);
    });
    connect(&m_sheets, &SessionSheets::changed, this, [this](std::uint64_t id) {
        const SessionSheet* kept = m_sheets.find(id);
        if (QTreeWidgetItem* line = lineOf(id); line && kept)
            showLabel(line, *kept);
    });
    connect(m_list, &QTreeWidget::itemChanged, this, &SessionSheetsDialog::updateExport);

    QPushButton* all = MakeButton("SessionSheetsAll", QStringLiteral("全选(&A)"));
    m_export = MakeButton("SessionSheetsPdf", QStringLiteral("导出 PDF(&E)…"));
    QPushButton* close = MakeButton("SessionSheetsClose", QStringLiteral("关闭"));
    close->setDefault(true);
    connect(all, &QPushButton::clicked, this, &SessionSheetsDialog::chooseAll);
    connect(m_export, &QPushButton::clicked, this, &SessionSheetsDialog::exportPdf);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(all);
    buttons->addWidget(m_export);
    buttons->addStretch();
    buttons->addWidget(close);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("SessionSheetsStatus"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    updateExport();
    resize(760, 420);
}

void SessionSheetsDialog::addLine(const SessionSheet& kept)
{
    const SummaryLine summary = SummaryOf(kept.Content);
    auto* line = new QTreeWidgetItem;
    line->setText(NumberColumn, QString::number(kept.Id));
    line->setData(NumberColumn, IdRole, QVariant::fromValue<qulonglong>(kept.Id));
    line->setCheckState(NumberColumn, Qt::Unchecked);
    line->setText(TimeColumn, kept.Made.toString(QStringLiteral("HH:mm:ss")));
    showLabel(line, kept);
    line->setText(JobColumn, QString::fromStdString(kept.Content.Title));
    line->setText(GoverningColumn, summary.Governing);
    line->setToolTip(GoverningColumn, summary.Governing);
    line->setText(VerdictColumn, summary.Verdict);
    if (!summary.Warnings.isEmpty())
        line->setToolTip(VerdictColumn, summary.Warnings);
    m_list->addTopLevelItem(line);
}

// A sheet is told apart by the part and the place its window's title
// block names.
void SessionSheetsDialog::showLabel(QTreeWidgetItem* line, const SessionSheet& kept) const
{
    QStringList label;
    for (const std::string* entry : {&kept.Content.Block.Part, &kept.Content.Block.Position})
        if (!entry->empty())
            label << QString::fromStdString(*entry);
    line->setText(LabelColumn, kept.OwnBlock ? label.join(QLatin1Char(' ')) : QString());
}

QTreeWidgetItem* SessionSheetsDialog::lineOf(std::uint64_t id) const
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (IdOf(m_list->topLevelItem(i)) == id)
            return m_list->topLevelItem(i);
    return nullptr;
}

void SessionSheetsDialog::dropLinesOfDroppedSheets()
{
    while (m_list->topLevelItemCount() > 0 && m_sheets.find(IdOf(m_list->topLevelItem(0))) == nullptr)
        delete m_list->takeTopLevelItem(0);
}

void SessionSheetsDialog::chooseAll()
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        m_list->topLevelItem(i)->setCheckState(NumberColumn, Qt::Checked);
}

void SessionSheetsDialog::updateExport()
{
    m_export->setEnabled(!chosen().empty());
}

std::vector<std::uint64_t> SessionSheetsDialog::chosen() const
{
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* line = m_list->topLevelItem(i);
        if (line->checkState(NumberColumn) == Qt::Checked)
            ids.push_back(IdOf(line));
    }
    return ids;
}

void SessionSheetsDialog::exportPdf()
{
    // Copied now: the list may drop a sheet while the file dialog is open.
    std::vector<Sheet> document;
    const SessionTitleBlock* block = SessionTitleBlock::of(parentWidget());
    for (const std::uint64_t id : chosen())
        if (const SessionSheet* kept = m_sheets.find(id)) {
            Sheet sheet = kept->Content;
            // A sheet whose title block was not edited in its window is under the session's.
            if (block && !kept->OwnBlock) {
                const std::string date = sheet.Block.Date;
                sheet.Block = block->entries();
                sheet.Block.Date = date;
            }
            document.push_back(std::move(sheet));
        }
    if (document.empty())
        return;
    const PdfExport done = ExportPdf(this, m_chooseFile, InDocumentsFolder(SummaryTitle() + QStringLiteral(".pdf")),
                                     [&document](const QString& fileName) {
                                         return WriteSheetsPdf(fileName, document, true);
                                     });
    if (done.Result == PdfExport::Outcome::Failed)
        m_status->clear();
    if (done.Result == PdfExport::Outcome::Written)
        m_status->setText(QStringLiteral("已导出 %1 份计算书：").arg(document.size())
                          + QDir::toNativeSeparators(done.FileName));
}

void ShowSessionSheets(QWidget* from)
{
    SessionSheets* sheets = SessionSheets::of(from);
    auto* owner = sheets ? qobject_cast<QWidget*>(sheets->parent()) : nullptr;
    if (!owner)
        return;
    auto* dialog = owner->findChild<SessionSheetsDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new SessionSheetsDialog(*sheets, owner);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace kestrova
