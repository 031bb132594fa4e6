#pragma once

// Qt's print dialog, from the printing module that is loaded the first time
// it is needed rather than with the program (see printing/).

#include <QString>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace kestrova {

struct PrinterChoice {
    // False when the printing module could not be loaded; `error` says why.
    bool available = false;
    QString error;
    // The chosen printer; null when the person cancelled.
    std::unique_ptr<QPagedPaintDevice> printer;
};

PrinterChoice ChoosePrinter(QWidget* parent, const QString& documentName, const QString& title);

}  // namespace kestrova
