#pragma once

// The one entry point of the printing module, which the window loads only
// when a sheet is to be printed.

class QPagedPaintDevice;
class QString;
class QWidget;

// Asks with Qt's print dialog, titled `title`, where to print the document
// named `documentName`. The chosen printer, owned by the caller, or null when
// the person cancels.
using ChoosePrinterFunction = QPagedPaintDevice* (*)(QWidget* parent, const QString& documentName,
                                                     const QString& title);

// The name under which the module exports that function.
inline constexpr char ChoosePrinterSymbol[] = "KestrovaChoosePrinter";
