#include "printing/printerdialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QString>

#include <memory>
#include <type_traits>

extern "C" Q_DECL_EXPORT QPagedPaintDevice* KestrovaChoosePrinter(QWidget* parent, const QString& documentName,
                                                                  const QString& title)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer.release();
}

// The window calls the function through this type: it must stay the same.
static_assert(std::is_same_v<decltype(&KestrovaChoosePrinter), ChoosePrinterFunction>);
