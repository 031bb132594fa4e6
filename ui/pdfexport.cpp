#include "pdfexport.h"

#include "messages.h"
#include "quietfiledialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace kestrova {

namespace {

const QString PdfSuffix = QStringLiteral("pdf");

// The name as the file is written: ".pdf" added where the user left it out.
// A folder's name stays as it is, so that the write refuses it by name
// instead of putting a file beside the folder.
QString PdfFileName(const QString& chosen)
{
    const QFileInfo info(chosen);
    if (info.isDir() || info.suffix().compare(PdfSuffix, Qt::CaseInsensitive) == 0)
        return chosen;
    return chosen + QLatin1Char('.') + PdfSuffix;
}

bool ConfirmReplace(QWidget* parent, const QString& fileName)
{
    QMessageBox box(QMessageBox::Warning, ProgramTitle,
                    QStringLiteral("文件“%1”已经存在。\n要替换它吗？").arg(QDir::toNativeSeparators(fileName)),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("KestrovaMessage"));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("替换(&R)"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    // Enter alone must not destroy a file.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

// A path has no blanks at which a message box could wrap it: a break
// opportunity (a zero-width space) after each of its separators lets it.
QString WrappablePaths(const QString& message)
{
    QString out;
    for (const QChar c : message) {
        out += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            out += QChar(0x200B);
    }
    return out;
}

// The export's failure, in a box of the ordinary width that wraps the path
// at its separators: the program's own boxes keep a line whole wherever the
// screen is wide enough, and a long path made one line wider than the box's
// place on the screen.
void ShowExportFailure(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, ProgramTitle, WrappablePaths(text), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("KestrovaMessage"));
    box.exec();
}

}  // namespace

QString ChoosePdfFileInDialog(QWidget* parent, const QString& suggested)
{
    const QuietFileDialog dialog = MakeQuietFileDialog(parent, QStringLiteral("导出 PDF"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("PDF 文件 (*.pdf)"));
    dialog->setDefaultSuffix(PdfSuffix);
    // The exporting window asks before replacing a file, whichever dialog
    // was used; a second question from the dialog would only repeat it.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // The folder and the name apart: a whole path given as the name is shown
    // relative to the dialog's current folder.
    const QFileInfo place(suggested);
    dialog->setDirectory(place.absolutePath());
    dialog->selectFile(place.fileName());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

QString InDocumentsFolder(const QString& fileName)
{
    // Not every desktop has a documents folder, and no dialog should open
    // on a folder that is not there.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

PdfExport ExportPdf(QWidget* parent, const ChoosePdfFile& choose, const QString& suggested, const WritePdf& write)
{
    const QString chosen = choose(parent, suggested);
    if (chosen.isEmpty())
        return {};
    const QString fileName = PdfFileName(chosen);
    const QFileInfo target(fileName);
    if (target.exists() && !target.isDir() && !ConfirmReplace(parent, fileName))
        return {};
    if (const std::optional<QString> error = write(fileName)) {
        ShowExportFailure(parent, *error);
        return {PdfExport::Outcome::Failed, {}};
    }
    return {PdfExport::Outcome::Written, QFileInfo(fileName).absoluteFilePath()};
}

}  // namespace kestrova
