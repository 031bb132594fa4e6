#pragma once

// The user's way to a PDF file, the same from every window that exports
// one: the name asked for, ".pdf" added where it was left out, an existing
// file replaced only once confirmed, and a failed write shown in a box.

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace kestrova {

// Asks for the name of the PDF file to write, suggesting one; empty when
// the user gives none. The default is a save dialog; tests put in their
// own, as no test can type into a file dialog.
using ChoosePdfFile = std::function<QString(QWidget* parent, const QString& suggested)>;
QString ChoosePdfFileInDialog(QWidget* parent, const QString& suggested);

// That name in the user's documents folder (the home folder where there is none).
QString InDocumentsFolder(const QString& fileName);

// Writes the file of the given name; the message to show when it failed.
using WritePdf = std::function<std::optional<QString>(const QString& fileName)>;

struct PdfExport {
    enum class Outcome { Cancelled, Failed, Written };
    Outcome Result = Outcome::Cancelled;
    QString FileName;  // absolute, where one was written
};

PdfExport ExportPdf(QWidget* parent, const ChoosePdfFile& choose, const QString& suggested, const WritePdf& write);

}  // namespace kestrova
