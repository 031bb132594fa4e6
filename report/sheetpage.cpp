#include "report/sheetpage.h"

#include "report/sheetfont.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <array>
#include <vector>

namespace kestrova {

namespace {

// Rows of the title block and the foot line below it, in layout pixels.
constexpr qreal LayoutDpi = 96;
constexpr qreal RowHeight = 22;
constexpr qreal SignRowHeight = 40;
constexpr qreal FootHeight = 18;
constexpr qreal GapAbove = 8;
constexpr qreal Inset = 3;
constexpr qreal FurnitureHeight = GapAbove + RowHeight + SignRowHeight + FootHeight;

// A piece of the furniture's text, in the box it is written in.
struct Box {
    QRectF Area;
    QString Text;
    Qt::Alignment Align = Qt::AlignLeft | Qt::AlignVCenter;
    bool Small = false;
};

QString Of(const std::string& text)
{
    return QString::fromStdString(text);
}

// The boxes of the furniture across a width, from the top of its area, and
// the lines round and between them.
struct Layout {
    std::vector<Box> Boxes;
    std::vector<QLineF> Rules;
    QRectF Frame;
};

Layout Lay(const QRectF& area, const TitleBlock& block, int number, int pages, const QString& ofSheet)
{
    Layout layout;
    const qreal top = area.top() + GapAbove;
    const qreal width = area.width();
    const qreal quarter = width / 4;
    layout.Frame = QRectF(area.left(), top, width, RowHeight + SignRowHeight);
    const std::array<std::pair<const char*, const std::string*>, 4> parts = {{
        {"项目", &block.Project}, {"图号/零件", &block.Part}, {"位置", &block.Position}, {"版本", &block.Revision}}};
    const std::array<std::pair<const char*, const std::string*>, 4> roles = {{
        {"设计", &block.DesignedBy}, {"校对", &block.CheckedBy}, {"审核", &block.ReviewedBy}, {"批准", &block.ApprovedBy}}};
    const qreal captionWidth = 56;
    for (int i = 0; i < 4; ++i) {
        const qreal left = area.left() + i * quarter;
        const QString caption = QString::fromUtf8(parts[static_cast<std::size_t>(i)].first);
        layout.Boxes.push_back({QRectF(left + Inset, top, captionWidth, RowHeight), caption, {}, true});
        layout.Boxes.push_back({QRectF(left + captionWidth, top, quarter - captionWidth - Inset, RowHeight),
                                Of(*parts[static_cast<std::size_t>(i)].second)});
        const qreal signTop = top + RowHeight;
        const QString role = QString::fromUtf8(roles[static_cast<std::size_t>(i)].first);
        layout.Boxes.push_back({QRectF(left + Inset, signTop, captionWidth / 2 + 6, RowHeight), role, {}, true});
        layout.Boxes.push_back({QRectF(left + captionWidth / 2 + 12, signTop, quarter - captionWidth / 2 - 12 - Inset,
                                       RowHeight),
                                Of(*roles[static_cast<std::size_t>(i)].second)});
        // Signature and date, each on a line of its own to write on.
        const qreal lineTop = signTop + RowHeight - 4;
        const qreal half = (quarter - 2 * Inset) / 2;
        layout.Boxes.push_back({QRectF(left + Inset, lineTop, 28, SignRowHeight - RowHeight + 4), QStringLiteral("签名"),
                                {}, true});
        layout.Boxes.push_back({QRectF(left + Inset + half, lineTop, 28, SignRowHeight - RowHeight + 4),
                                QStringLiteral("日期"), {}, true});
        const qreal baseline = top + RowHeight + SignRowHeight - 5;
        layout.Rules.push_back(QLineF(left + Inset + 28, baseline, left + half - 2, baseline));
        layout.Rules.push_back(QLineF(left + Inset + half + 28, baseline, left + quarter - Inset, baseline));
        if (i > 0)
            layout.Rules.push_back(QLineF(left, top, left, top + RowHeight + SignRowHeight));
    }
    layout.Rules.push_back(QLineF(area.left(), top + RowHeight, area.right(), top + RowHeight));
    const qreal foot = top + RowHeight + SignRowHeight;
    layout.Boxes.push_back({QRectF(area.left(), foot, width / 3, FootHeight),
                            QStringLiteral("日期 %1").arg(Of(block.Date)), {}, true});
    if (!ofSheet.isEmpty())
        layout.Boxes.back().Text += QStringLiteral("　") + ofSheet;
    layout.Boxes.push_back({QRectF(area.left() + width / 3, foot, width / 3, FootHeight),
                            QStringLiteral("第 %1 页 共 %2 页").arg(number).arg(pages), Qt::AlignCenter, true});
    layout.Boxes.push_back({QRectF(area.left() + 2 * width / 3, foot, width / 3, FootHeight), ProgramAndVersion(),
                            Qt::AlignRight | Qt::AlignVCenter, true});
    return layout;
}

// A text longer than its box is set smaller to fit, never cut: what a label
// holds reads back whole.
void Write(QPainter& painter, const Box& box, QFont font)
{
    const qreal wide = QFontMetricsF(font, painter.device()).horizontalAdvance(box.Text);
    if (wide > box.Area.width() && wide > 0)
        font.setPointSizeF(font.pointSizeF() * box.Area.width() / wide);
    painter.setFont(font);
    painter.drawText(box.Area, int(box.Align | Qt::TextSingleLine), box.Text);
}

}  // namespace

qreal PageFurnitureHeight()
{
    return FurnitureHeight;
}

void PaintPageFurniture(QPainter& painter, const QRectF& page, const TitleBlock& block, int number, int pages,
                        const QString& ofSheet)
{
    const QRectF area(page.left(), page.bottom() - FurnitureHeight, page.width(), FurnitureHeight);
    const Layout layout = Lay(area, block, number, pages, ofSheet);
    painter.save();
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.Frame);
    for (const QLineF& rule : layout.Rules)
        painter.drawLine(rule);
    // The painter draws in layout pixels (96 to the inch) scaled to the
    // device, so a point size must be taken at 96 to the inch, not at the
    // device's resolution.
    QFont body = SheetFont();
    body.setPointSizeF(body.pointSizeF() * LayoutDpi / painter.device()->logicalDpiY());
    QFont small = body;
    small.setPointSizeF(body.pointSizeF() * 0.85);
    for (const Box& box : layout.Boxes) {
        if (!box.Text.isEmpty())
            Write(painter, box, box.Small ? small : body);
    }
    painter.restore();
}

QStringList PageFurnitureTexts(const TitleBlock& block, int number, int pages, const QString& ofSheet)
{
    QStringList texts;
    for (const Box& box : Lay(QRectF(0, 0, 658, FurnitureHeight), block, number, pages, ofSheet).Boxes)
        if (!box.Text.isEmpty())
            texts << box.Text;
    return texts;
}

QString ProgramAndVersion()
{
    return QStringLiteral("Kestrova " KESTROVA_VERSION);
}

}  // namespace kestrova
