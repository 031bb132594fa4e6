#pragma once

// A calculation sheet as HTML for Qt's rich text (QTextDocument, QTextBrowser):
// tables, no style sheets beyond what Qt's rich text reads.
//
// The text reads, in this order, exactly the characters of the sheet's plain
// text apart from white space, so that a PDF of it reads back as the sheet:
//   the title;
//   each heading label as "label：value";
//   "计算条件", then each choice as "group：chosen"            (if any);
//   "已知数据", "名称 符号 数值 单位", then each given quantity as
//     caption, symbol, value, unit;
//   the drawing (a picture, no text);
//   "计算过程", "计算项目 计算公式 代入数值 计算结果 单位", then each step as
//     quantity, formula, formula with numbers, value, unit;
//   "许用应力", "名称 符号 数值 单位 来源", then each allowable stress as
//     quantity, symbol, value, unit, source, and for a table value each
//     condition as "group：chosen"                             (if any);
//   "结论", each comparison, the conclusion;
//   "设计裕度", "项目 数值 单位", then each margin as quantity, value, unit (if any);
//   "说明", then each note                                     (if any).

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
