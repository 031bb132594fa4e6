#pragma once

// A calculation sheet as HTML for Qt's rich text (QTextDocument, QTextBrowser):
// tables, no style sheets beyond what Qt's rich text reads.
//
// The text is the text of SheetLines (core/sheettext.h), line by line and
// cell by cell in their order, with nothing added but white space and the
// drawing (a picture, after the given data), so that a PDF of it reads back
// as SheetPlainText. The cells of given data, steps, allowable stresses and
// margins are cut at their blanks into table columns, so that symbols,
// numbers and units line up.

#include "core/sheet.h"

#include <QString>
#include <QUrl>

class QTextDocument;

namespace kestrova {

// Where the HTML finds the drawing.
enum class SheetImages {
    Resource,  // at SheetDrawingUrl(), a resource of the document (LoadSheet adds it)
    Embedded,  // in the HTML as a PNG data: URI, for the clipboard and other programs
};

QString SheetHtml(const Sheet& sheet, SheetImages images = SheetImages::Resource);

// The name of the drawing's resource in a document that LoadSheet filled.
QUrl SheetDrawingUrl();

// Puts the sheet into the document, written in the sheet font, with its
// drawing as a resource at drawingScale pixels a layout pixel.
void LoadSheet(QTextDocument& document, const Sheet& sheet, qreal drawingScale = 2);

}  // namespace kestrova
