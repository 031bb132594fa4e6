#include "pagefiles.h"

#include "adoptedpart.h"
#include "calculationpage.h"
#include "messages.h"
#include "pagefields.h"
#include "pageio.h"
#include "quietfiledialog.h"
#include "sstab.h"

#include "calculations/list.h"
#include "files/userfiles.h"
#include "jobs/jobdefinition.h"
#include "jobs/pagerow.h"
#include "jobs/usageerror.h"

#include <QAbstractButton>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <string>

namespace kestrova {

namespace {

const QString CsvSuffix = QStringLiteral("csv");

// The job of each page, in the order of the tabs: the check job named as
// the page's calculation.
std::array<const cli::JobDefinition*, Calculations.size()> PageJobs()
{
    std::array<const cli::JobDefinition*, Calculations.size()> jobs{};
    for (std::size_t page = 0; page < Calculations.size(); ++page)
        jobs[page] = cli::JobNamed(Calculations[page]->Name);
    return jobs;
}

// A field's text as a table holds it: the number with a point, whatever
// the user's locale writes, as kestrova-calc reads it; and back.
std::string TableNumber(const QString& fieldText)
{
    QString text = fieldText;
    return text.replace(QLatin1Char(DecimalSeparator()), QLatin1Char('.')).toStdString();
}

QString FieldNumber(const std::string& tableText)
{
    return QString::fromStdString(tableText).replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
}

// The page's inputs as its job's columns: each choice's checked option by
// the value the table writes, each field's text as typed.
cli::PageRow ReadPage(QWidget* page, const cli::JobDefinition& job)
{
    cli::PageRow row;
    for (const cli::InputColumn& input : job.Inputs) {
        if (input.Choice == nullptr) {
            row.Inputs.push_back(TableNumber(PageChild<QLineEdit>(page, input.Field->Name)->text()));
            continue;
        }
        const float number = PageChoiceNumber(page, *input.Choice);
        for (const ChoiceOption& option : input.Choice->Options)
            if (option.Number == number) {
                row.Inputs.emplace_back(option.Value);
                break;
            }
    }
    return row;
}

// The choices first, so that their control steps have enabled or locked
// the fields before the fields get their texts.
void FillPage(QWidget* page, const cli::JobDefinition& job, const cli::PageRow& row)
{
    for (std::size_t i = 0; i < job.Inputs.size(); ++i) {
        const cli::InputColumn& input = job.Inputs[i];
        if (input.Choice == nullptr) {
            PageChild<QLineEdit>(page, input.Field->Name)->setText(FieldNumber(row.Inputs[i]));
            continue;
        }
        const ChoiceDescription& choice = *input.Choice;
        for (std::size_t option = 0; option < choice.Options.size(); ++option) {
            if (choice.Options[option].Value != row.Inputs[i])
                continue;
            if (choice.Kind == ChoiceKind::Flag)
                PageChild<QAbstractButton>(page, choice.Control)->setChecked(option == 1);
            else
                PageChild<QAbstractButton>(page, choice.Options[option].Name)->setChecked(true);
        }
    }
}

QString FileDialogName(QWidget* parent, bool save, const QString& suggested)
{
    const QuietFileDialog dialog = MakeQuietFileDialog(parent, save ? QStringLiteral("保存") : QStringLiteral("打开"));
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters({QStringLiteral("CSV 文件 (*.csv)"), QStringLiteral("所有文件 (*)")});
    if (save)
        dialog->setDefaultSuffix(CsvSuffix);
    const QFileInfo place(suggested);
    dialog->setDirectory(place.absolutePath());
    if (save)
        dialog->selectFile(place.fileName());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

std::optional<int> RowInDialog(QWidget* parent, const QStringList& labels)
{
    bool chosen = false;
    const QString label = QInputDialog::getItem(
        parent, QStringLiteral("打开"), QStringLiteral("文件中有 %1 行计算，打开哪一行？").arg(labels.size()), labels, 0,
        false, &chosen);
    if (!chosen)
        return std::nullopt;
    return static_cast<int>(labels.indexOf(label));
}

// The name as the file is written: ".csv" added where the user left it out.
QString CsvFileName(const QString& chosen)
{
    const QFileInfo info(chosen);
    if (info.isDir() || info.suffix().compare(CsvSuffix, Qt::CaseInsensitive) == 0)
        return chosen;
    return chosen + QLatin1Char('.') + CsvSuffix;
}

std::optional<OutputFailure> WriteFile(const QString& fileName, const std::string& text)
{
    OutputFile out;
    // UTF-8, as the safe output takes a name on every platform.
    if (std::optional<OutputFailure> failure = out.open(fileName.toUtf8().toStdString()))
        return failure;
    if (!out.write(text))
        return out.failure();
    return out.finish();
}

QString Shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// The one local file a drag carries; empty for anything else.
QString DraggedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    return data->urls().constFirst().toLocalFile();
}

}  // namespace

PageFiles::PageFiles(QWidget* window, SSTab* tabs, const std::array<CalculationPage*, Calculations.size()>& pages)
    : QObject(window), m_window(window), m_tabs(tabs), m_pages(pages), m_chooseFile(FileDialogName),
      m_chooseRow(RowInDialog)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

void PageFiles::keepTitleBlock(std::size_t page, const TitleBlock& block)
{
    m_blocks.at(page) = block;
    // A sheet is dated by its own run, never by a file.
    m_blocks.at(page).Date.clear();
}

QString PageFiles::suggestedFileName(std::size_t page) const
{
    QString folder = m_lastFile.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                          : QFileInfo(m_lastFile).absolutePath();
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const std::string_view job = PageJobs()[page]->Name;
    return QDir(folder).filePath(QString::fromUtf8(job.data(), static_cast<qsizetype>(job.size())) + QLatin1Char('.')
                                 + CsvSuffix);
}

void PageFiles::save()
{
    const auto page = static_cast<std::size_t>(m_tabs->pageIndex());
    const cli::JobDefinition& job = *PageJobs()[page];
    cli::PageRow row = ReadPage(m_pages[page], job);
    row.Block = m_blocks[page];
    // The results are those of the saved inputs, computed as kestrova-calc
    // computes them, whether or not the page has been computed since the
    // last change; a field the page would refuse saves nothing.
    const cli::SavedPage saved = cli::SavePageRow(job, row);
    if (!saved.Faults.empty()) {
        ShowWarning(m_window, QStringLiteral("页面不能保存：") + QString::fromStdString(saved.Faults));
        return;
    }
    const QString chosen = m_chooseFile(m_window, true, suggestedFileName(page));
    if (chosen.isEmpty())
        return;
    const QString fileName = CsvFileName(chosen);
    if (const std::optional<OutputFailure> failure = WriteFile(fileName, saved.Csv)) {
        ShowWarning(m_window, QStringLiteral("文件“%1”不能保存：%2")
                                  .arg(Shown(fileName), QString::fromStdString(failure->reason())));
        return;
    }
    m_lastFile = fileName;
}

void PageFiles::open()
{
    const auto page = static_cast<std::size_t>(m_tabs->pageIndex());
    const QString chosen = m_chooseFile(m_window, false, suggestedFileName(page));
    if (!chosen.isEmpty())
        openFile(chosen);
}

bool PageFiles::openFile(const QString& fileName)
{
    const auto refuse = [this, &fileName](const QString& why) {
        ShowWarning(m_window, QStringLiteral("文件“%1”不能打开：%2").arg(Shown(fileName), why));
        return false;
    };
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    const QByteArray bytes = file.readAll();
    try {
        const cli::PageTable table = cli::ReadPageTable({bytes.constData(), static_cast<std::size_t>(bytes.size())});
        const auto jobs = PageJobs();
        const cli::JobDefinition* job =
            cli::JobOfTable(table, jobs, jobs[static_cast<std::size_t>(m_tabs->pageIndex())]);
        if (job == nullptr)
            return refuse(QStringLiteral("表头的列不是花键、键或轴的输入"));
        if (table.Rows.empty())
            return refuse(QStringLiteral("表中没有计算行"));
        std::size_t row = 0;
        if (table.Rows.size() > 1) {
            QStringList labels;
            for (std::size_t i = 0; i < table.Rows.size(); ++i) {
                const std::string label = cli::RowLabel(*job, table, i);
                labels << QStringLiteral("第 %1 行").arg(table.Rows[i].Line)
                              + (label.empty() ? QString() : QStringLiteral("：") + QString::fromStdString(label));
            }
            const std::optional<int> picked = m_chooseRow(m_window, labels);
            if (!picked || *picked < 0 || *picked >= labels.size())
                return false;
            row = static_cast<std::size_t>(*picked);
        }
        const cli::OpenedPage opened = cli::OpenPageRow(*job, table, row);
        if (!opened.Faults.empty())
            return refuse(QString::fromStdString(opened.Faults));
        const auto page = static_cast<std::size_t>(std::find(jobs.begin(), jobs.end(), job) - jobs.begin());
        m_tabs->setPageIndex(static_cast<int>(page));
        FillPage(m_pages[page], *job, opened.Row);
        // The fields are the file's now, not those of a part adopted before.
        ClearAdoptedPart(m_pages[page]);
        m_pages[page]->clearResult();
        keepTitleBlock(page, opened.Row.Block);
        m_lastFile = fileName;
        return true;
    } catch (const cli::UsageError& error) {
        const QString line = error.line() > 0 ? QStringLiteral("line %1: ").arg(error.line()) : QString();
        return refuse(line + QString::fromUtf8(error.what()));
    }
}

bool PageFiles::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (!DraggedFile(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        return true;
    }
    if (watched == m_window && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString fileName = DraggedFile(drop->mimeData());
        if (fileName.isEmpty())
            return false;
        drop->acceptProposedAction();
        // Once the drop has ended: the drag's source waits for its answer,
        // and opening may ask which row or tell of a bad cell.
        QTimer::singleShot(0, this, [this, fileName] { openFile(fileName); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrova
