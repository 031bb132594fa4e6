#pragma once

// The schematic of the section a sheet computes, drawn by the program and
// labelled with the symbols of the sheet's steps. The labels are part of the
// picture, not text, so that a PDF's text is the sheet's text alone.

#include "core/sheet.h"

#include <QImage>
#include <QSize>

namespace kestrova {

// The size of the drawing in layout pixels (at 96 dots an inch).
QSize SheetDrawingSize();

// The drawing as an image of SheetDrawingSize() × scale pixels whose device
// pixel ratio is scale: 2 for a screen, 4 for print.
QImage SheetDrawingImage(SheetDrawing drawing, qreal scale);

}  // namespace kestrova
