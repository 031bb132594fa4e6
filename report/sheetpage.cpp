#include "report/sheetpage.h"

#include "report/sheetfont.h"
#include "report/sheetlabels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QTextLayout>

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
// The width of the sheet's text on A4 paper (174 mm at 96 to the inch), on
// which whether an entry fits is decided, whatever the paper.
constexpr qreal FurnitureWidth = 658;
// The captions and the foot line are set this much smaller than the entries.
constexpr qreal SmallShare = 0.85;

// A piece of the furniture's text, in the box it is written in.
struct Box {
    QRectF Area;
    QString Text;
    Qt::Alignment Align = Qt::AlignLeft | Qt::AlignVCenter;
    bool Small = false;
    QString Entry;  // the caption of the title block's entry the box holds; empty for the rest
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
        layout.Boxes.push_back({QRectF(left + Inset, top, captionWidth, RowHeight), caption, {}, true, {}});
        layout.Boxes.push_back({QRectF(left + captionWidth, top, quarter - captionWidth - Inset, RowHeight),
                                Of(*parts[static_cast<std::size_t>(i)].second), Qt::AlignLeft | Qt::AlignVCenter,
                                false, caption});
        const qreal signTop = top + RowHeight;
        const QString role = QString::fromUtf8(roles[static_cast<std::size_t>(i)].first);
        layout.Boxes.push_back({QRectF(left + Inset, signTop, captionWidth / 2 + 6, RowHeight), role, {}, true, {}});
        layout.Boxes.push_back({QRectF(left + captionWidth / 2 + 12, signTop, quarter - captionWidth / 2 - 12 - Inset,
                                       RowHeight),
                                Of(*roles[static_cast<std::size_t>(i)].second), Qt::AlignLeft | Qt::AlignVCenter, false,
                                role});
        // Signature and date, each on a line of its own to write on.
        const qreal lineTop = signTop + RowHeight - 4;
        const qreal half = (quarter - 2 * Inset) / 2;
        layout.Boxes.push_back({QRectF(left + Inset, lineTop, 28, SignRowHeight - RowHeight + 4), QStringLiteral("签名"),
                                {}, true, {}});
        layout.Boxes.push_back({QRectF(left + Inset + half, lineTop, 28, SignRowHeight - RowHeight + 4),
                                QStringLiteral("日期"), {}, true, {}});
        const qreal baseline = top + RowHeight + SignRowHeight - 5;
        layout.Rules.push_back(QLineF(left + Inset + 28, baseline, left + half - 2, baseline));
        layout.Rules.push_back(QLineF(left + Inset + half + 28, baseline, left + quarter - Inset, baseline));
        if (i > 0)
            layout.Rules.push_back(QLineF(left, top, left, top + RowHeight + SignRowHeight));
    }
    layout.Rules.push_back(QLineF(area.left(), top + RowHeight, area.right(), top + RowHeight));
    const qreal foot = top + RowHeight + SignRowHeight;
    layout.Boxes.push_back({QRectF(area.left(), foot, width / 3, FootHeight),
                            QStringLiteral("日期 %1").arg(Of(block.Date)), {}, true, {}});
    if (!ofSheet.isEmpty())
        layout.Boxes.back().Text += QStringLiteral("　") + ofSheet;
    layout.Boxes.push_back({QRectF(area.left() + width / 3, foot, width / 3, FootHeight),
                            QStringLiteral("第 %1 页 共 %2 页").arg(number).arg(pages), Qt::AlignCenter, true, {}});
    layout.Boxes.push_back({QRectF(area.left() + 2 * width / 3, foot, width / 3, FootHeight), ProgramAndVersion(),
                            Qt::AlignRight | Qt::AlignVCenter, true, {}});
    return layout;
}

// What the furniture is measured on: 96 to the inch, as the page is laid out.
QPaintDevice& MeasuringDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(LayoutDpi / 0.0254));
        image.setDotsPerMeterY(qRound(LayoutDpi / 0.0254));
        return image;
    }();
    return device;
}

// An entry is never set smaller than this; two lines of it stand this far
// apart, in ems.
constexpr qreal SmallestPoints = 6.5;
constexpr qreal TwoLinePitch = 1.1;
constexpr qreal PointStep = 0.25;

// How a text is set in its box: the size, its lines (one or two) and
// whether it had to be cut.
struct Setting {
    qreal Points = 0;
    QStringList Lines;
    bool Cut = false;
};

// The text broken into lines of that width (at blanks, or between Chinese
// characters, as a paragraph breaks).
QStringList Broken(const QString& text, const QFont& font, qreal width)
{
    QStringList lines;
    QTextLayout layout(text, font, &MeasuringDevice());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

qreal Advance(const QString& text, const QFont& font)
{
    return QFontMetricsF(font, &MeasuringDevice()).horizontalAdvance(text);
}

qreal PixelsOf(qreal points)
{
    return points * LayoutDpi / 72;
}

// A text longer than its box is set smaller on one line, or on two, down to
// the smallest size; what does not fit even so is cut, its end a "…".
Setting Set(const QString& text, const QSizeF& box, QFont font)
{
    for (qreal points = font.pointSizeF(); points >= SmallestPoints; points -= PointStep) {
        font.setPointSizeF(points);
        if (Advance(text, font) <= box.width())
            return {points, {text}, false};
        const QStringList lines = Broken(text, font, box.width());
        if (lines.size() == 2 && 2 * TwoLinePitch * PixelsOf(points) <= box.height())
            return {points, lines, false};
    }
    font.setPointSizeF(SmallestPoints);
    QStringList lines = Broken(text, font, box.width());
    const QString rest = QStringList(lines.mid(1)).join(QString());
    const bool two = 2 * TwoLinePitch * PixelsOf(SmallestPoints) <= box.height();
    if (!two)
        return {SmallestPoints, {QFontMetricsF(font, &MeasuringDevice()).elidedText(text, Qt::ElideRight, box.width())}, true};
    const QString second = QFontMetricsF(font, &MeasuringDevice()).elidedText(rest, Qt::ElideRight, box.width());
    return {SmallestPoints, {lines.front(), second}, true};
}

// An entry CutLongLabels has cut is named here, not there, whether or not
// its beginning fits the box: the warning says what the page shows of it.
bool CutShort(const QString& entry)
{
    return static_cast<std::size_t>(entry.toUcs4().size()) > LongestShownLabel;
}

// Sets the box's text as Set does, in that font (its size in points).
Setting SetBox(const Box& box, bool small)
{
    QFont font = SheetFont();
    if (small)
        font.setPointSizeF(font.pointSizeF() * SmallShare);
    return Set(box.Text, box.Area.size(), font);
}

void Write(QPainter& painter, const Box& box, QFont font, const Setting& setting)
{
    // The painter draws in layout pixels (96 to the inch) scaled to the
    // device, so a point size must be taken at 96 to the inch, not at the
    // device's resolution.
    font.setPointSizeF(setting.Points * LayoutDpi / painter.device()->logicalDpiY());
    painter.setFont(font);
    if (setting.Lines.size() == 1) {
        painter.drawText(box.Area, int(box.Align | Qt::TextSingleLine), setting.Lines.front());
        return;
    }
    const qreal pitch = TwoLinePitch * PixelsOf(setting.Points);
    QRectF line(box.Area.left(), box.Area.center().y() - pitch, box.Area.width(), pitch);
    for (const QString& text : setting.Lines) {
        painter.drawText(line, int((box.Align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine),
                         text);
        line.translate(0, pitch);
    }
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
    for (const Box& box : layout.Boxes) {
        if (!box.Text.isEmpty())
            Write(painter, box, SheetFont(), SetBox(box, box.Small));
    }
    painter.restore();
}

QStringList PageFurnitureTexts(const TitleBlock& block, int number, int pages, const QString& ofSheet)
{
    QStringList texts;
    for (const Box& box : Lay(QRectF(0, 0, FurnitureWidth, FurnitureHeight), block, number, pages, ofSheet).Boxes)
        if (!box.Text.isEmpty())
            texts << SetBox(box, box.Small).Lines.join(QString());
    return texts;
}

QStringList CutTitleBlockEntries(const TitleBlock& block)
{
    QStringList cut;
    for (const Box& box : Lay(QRectF(0, 0, FurnitureWidth, FurnitureHeight), block, 1, 1, {}).Boxes)
        if (!box.Entry.isEmpty() && !box.Text.isEmpty() && (CutShort(box.Text) || SetBox(box, box.Small).Cut))
            cut << box.Entry;
    return cut;
}

Sheet WithCutEntriesNamed(const Sheet& sheet)
{
    Sheet named = sheet;
    for (const QString& entry : CutTitleBlockEntries(sheet.Block))
        named.Warnings.push_back(
            QStringLiteral("标题栏中的“%1”写不下，只印出其开头（以“…”结尾）。").arg(entry).toStdString());
    return named;
}

QString ProgramAndVersion()
{
    return QStringLiteral("Kestrova " KESTROVA_VERSION);
}

}  // namespace kestrova
