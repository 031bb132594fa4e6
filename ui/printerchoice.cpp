#include "printerchoice.h"

#include "printing/printerdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPagedPaintDevice>

namespace kestrova {

namespace {

// The module is found from the program file's folder, so that the installed
// program and the one in the build tree (laid out the same) each find their
// own. Null, with the loader's reason in `error`, when it cannot be loaded.
ChoosePrinterFunction ResolveChoosePrinter(QString& error)
{
    static QLibrary module(QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                           + QString::fromUtf8(KESTROVA_PRINTING_MODULE)));
    // Never unloaded: the printers it makes belong to it.
    static const auto function = reinterpret_cast<ChoosePrinterFunction>(module.resolve(ChoosePrinterSymbol));
    if (function == nullptr)
        error = module.errorString();
    return function;
}

}  // namespace

PrinterChoice ChoosePrinter(QWidget* parent, const QString& documentName, const QString& title)
{
    PrinterChoice choice;
    const ChoosePrinterFunction choose = ResolveChoosePrinter(choice.error);
    if (choose == nullptr)
        return choice;
    choice.available = true;
    choice.printer.reset(choose(parent, documentName, title));
    return choice;
}

}  // namespace kestrova
