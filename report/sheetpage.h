#pragma once

// What every page of a calculation sheet carries below the sheet itself: the
// title block (project, part, position, revision; 设计, 校对, 审核 and 批准,
// each with its name, a line to sign on and a line for the date) and the
// page's foot line (the day of the run, 第 x 页 共 y 页, the program and its
// version). Painted as text, so that a PDF reads back with it.

#include "core/sheet.h"
#include "core/titleblock.h"

#include <QStringList>

class QPainter;
class QRectF;

namespace kestrova {

// The height the furniture takes at the foot of a page, in layout pixels.
qreal PageFurnitureHeight();

// Paints the furniture across the bottom of the page area (layout pixels);
// ofSheet, when given, follows the day of the run: which page of its sheet
// this is (本计算书 第 1/2 页).
void PaintPageFurniture(QPainter& painter, const QRectF& page, const TitleBlock& block, int number, int pages,
                        const QString& ofSheet = {});

// The texts of the furniture in the order they are painted (a PDF's text
// has them in this order after the page's part of the sheet).
QStringList PageFurnitureTexts(const TitleBlock& block, int number, int pages, const QString& ofSheet = {});

// An entry of the title block too long for its box is set smaller, on one
// line or two, down to 6.5 pt; what does not fit even so is cut, its end a
// "…". The captions (项目, 设计, …) of the entries that are cut, here or
// beforehand for their length (CutLongLabels).
QStringList CutTitleBlockEntries(const TitleBlock& block);

// The sheet with a warning naming each entry of its title block that is cut.
Sheet WithCutEntriesNamed(const Sheet& sheet);

// "Kestrova 0.1.0": the program that wrote the sheet.
QString ProgramAndVersion();

}  // namespace kestrova
