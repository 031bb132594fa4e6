#include "report/sheetdrawing.h"

#include "report/sheetfont.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace kestrova {

namespace {

constexpr int Width = 400;
constexpr int Height = 230;
constexpr double Pi = std::numbers::pi;

const QColor Ink(0, 0, 0);
const QColor Section(0xdd, 0xe6, 0xf0);  // the cut face of the part the sheet checks
const QColor MatingPart(0xf0, 0xf0, 0xf0);    // the mating part

QPen OutlinePen() { return QPen(Ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }
QPen ThinPen() { return QPen(Ink, 0.8); }
QPen CentrePen() { return QPen(Ink, 0.6, Qt::DashDotLine); }

QFont SymbolFont()
{
    QFont font(SheetFontFamily());
    font.setPixelSize(16);
    font.setItalic(true);
    return font;
}

QPointF Polar(QPointF centre, double radius, double angle)
{
    return centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
}

QPainterPath Circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

void Label(QPainter& painter, QPointF centre, const QString& text)
{
    painter.setFont(SymbolFont());
    const QRectF box(centre - QPointF(30, 12), QSizeF(60, 24));
    painter.drawText(box, Qt::AlignCenter, text);
}

void ArrowHead(QPainter& painter, QPointF tip, QPointF from)
{
    const double length = 7;
    const double spread = 0.35;
    const double angle = std::atan2(-(from.y() - tip.y()), from.x() - tip.x());
    const QPolygonF head({tip, Polar(tip, length, angle + spread), Polar(tip, length, angle - spread)});
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawPolygon(head);
    painter.restore();
}

// A dimension: a thin line with an arrow at each end and its symbol beside
// it, at the fraction `along` of the way from a to b, offset across the line.
void Dimension(QPainter& painter, QPointF a, QPointF b, const QString& symbol, QPointF labelOffset,
               double along = 0.5)
{
    painter.setPen(ThinPen());
    painter.drawLine(a, b);
    ArrowHead(painter, a, b);
    ArrowHead(painter, b, a);
    Label(painter, a + (b - a) * along + labelOffset, symbol);
}

// A leader: a thin line from the feature to its symbol, with a dot on the feature.
void Leader(QPainter& painter, QPointF feature, QPointF labelAt, const QString& symbol)
{
    painter.setPen(ThinPen());
    painter.drawLine(feature, labelAt);
    painter.setBrush(Ink);
    painter.drawEllipse(feature, 1.8, 1.8);
    painter.setBrush(Qt::NoBrush);
    const QPointF away = labelAt - feature;
    const double length = std::hypot(away.x(), away.y());
    Label(painter, labelAt + away / length * 10, symbol);
}

void CentreLines(QPainter& painter, QPointF centre, double radius)
{
    painter.setPen(CentrePen());
    painter.drawLine(centre - QPointF(radius, 0), centre + QPointF(radius, 0));
    painter.drawLine(centre - QPointF(0, radius), centre + QPointF(0, radius));
}

void Part(QPainter& painter, const QPainterPath& outline, const QColor& fill)
{
    painter.setPen(OutlinePen());
    painter.setBrush(fill);
    painter.drawPath(outline);
    painter.setBrush(Qt::NoBrush);
}

// --- Splines ----------------------------------------------------------------

// An involute tooth outline, drawn as its two flanks bowed outwards.
QPainterPath InvoluteShaft(QPointF centre, int teeth, double pitchRadius)
{
    const double tipRadius = pitchRadius * 1.09;
    const double rootRadius = pitchRadius * 0.89;
    const double step = 2 * Pi / teeth;
    QPainterPath path;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step;
        const QPointF flankBottom = Polar(centre, rootRadius, a - 0.34 * step);
        const QPointF flankBend = Polar(centre, pitchRadius * 0.99, a - 0.27 * step);
        const QPointF tipStart = Polar(centre, tipRadius, a - 0.13 * step);
        const QPointF tipEnd = Polar(centre, tipRadius, a + 0.13 * step);
        const QPointF flankBend2 = Polar(centre, pitchRadius * 0.99, a + 0.27 * step);
        const QPointF flankBottom2 = Polar(centre, rootRadius, a + 0.34 * step);
        if (i == 0)
            path.moveTo(flankBottom);
        else
            path.lineTo(flankBottom);
        path.quadTo(flankBend, tipStart);
        path.lineTo(tipEnd);
        path.quadTo(flankBend2, flankBottom2);
        path.lineTo(Polar(centre, rootRadius, a + 0.66 * step));
    }
    path.closeSubpath();
    return path;
}

void DrawInvoluteSpline(QPainter& painter)
{
    const QPointF centre(150, 118);
    const double pitchRadius = 78;
    const int teeth = 18;
    Part(painter, InvoluteShaft(centre, teeth, pitchRadius), Section);
    painter.setPen(CentrePen());
    painter.drawEllipse(centre, pitchRadius, pitchRadius);
    CentreLines(painter, centre, pitchRadius * 1.25);
    const double step = 2 * Pi / teeth;
    Leader(painter, Polar(centre, pitchRadius * 1.06, 2 * step), QPointF(300, 40), QStringLiteral("z"));
    // The module: the pitch of two teeth on the pitch circle is π m.
    const QPointF a = Polar(centre, pitchRadius, -1 * step);
    const QPointF b = Polar(centre, pitchRadius, -2 * step);
    Leader(painter, (a + b) / 2, QPointF(300, 200), QStringLiteral("m"));
}

QPainterPath RectangularShaft(QPointF centre, double outerRadius, double innerRadius, double toothWidth,
                              double chamfer, int teeth)
{
    const double half = toothWidth / 2;
    const double tipY = std::sqrt(outerRadius * outerRadius - half * half);
    const QPolygonF tooth({{-half, 0},
                           {-half, -(tipY - chamfer)},
                           {-half + 2 * chamfer, -(tipY + chamfer)},
                           {half - 2 * chamfer, -(tipY + chamfer)},
                           {half, -(tipY - chamfer)},
                           {half, 0}});
    QPainterPath teethPath;
    for (int i = 0; i < teeth; ++i) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(360.0 * i / teeth);
        QPainterPath one;
        one.addPolygon(turn.map(tooth));
        one.closeSubpath();
        teethPath = teethPath.united(one);
    }
    return teethPath.intersected(Circle(centre, outerRadius)).united(Circle(centre, innerRadius));
}

void DrawRectangularSpline(QPainter& painter)
{
    const QPointF centre(150, 118);
    const double outer = 92;
    const double inner = 68;
    const double toothWidth = 38;
    const double chamfer = 5;
    Part(painter, RectangularShaft(centre, outer, inner, toothWidth, chamfer, 6), Section);
    CentreLines(painter, centre, outer * 1.15);
    // D across the tips of the teeth at 0° and 180° (the teeth sit at 30° steps from the top).
    const double tipAngle = Pi / 2 + Pi / 3;  // a tooth upper left
    const QPointF tipA = Polar(centre, outer, tipAngle);
    const QPointF tipB = Polar(centre, outer, tipAngle + Pi);
    Dimension(painter, tipA, tipB, QStringLiteral("D"), QPointF(6, -14), 0.2);
    // d across the root circle, between two teeth.
    const double rootAngle = Pi / 3;  // midway between the teeth at 30° and 90°
    Dimension(painter, Polar(centre, inner, rootAngle), Polar(centre, inner, rootAngle + Pi),
              QStringLiteral("d"), QPointF(14, 2), 0.25);
    // C at the chamfer of the top tooth.
    const double half = toothWidth / 2;
    const double tipY = std::sqrt(outer * outer - half * half);
    const QPointF chamferAt = centre + QPointF(half - chamfer, -(tipY - chamfer / 2));
    Leader(painter, chamferAt, QPointF(300, 30), QStringLiteral("C"));
}

// --- Keys -------------------------------------------------------------------

struct KeySection {
    QPointF Centre{120, 132};
    double ShaftRadius = 58;
    double HubRadius = 88;
    double KeyWidth = 34;
    double KeyHeight = 36;
    double ShaftDepth = 14;  // how deep the key sits in the shaft
};

QRectF KeyRect(const KeySection& s)
{
    const double top = s.Centre.y() - s.ShaftRadius + s.ShaftDepth - s.KeyHeight;
    return QRectF(s.Centre.x() - s.KeyWidth / 2, top, s.KeyWidth, s.KeyHeight);
}

// Hub and shaft with the keyway cut into both, and the key in it.
void DrawKeyedSection(QPainter& painter, const KeySection& s, const QPainterPath& key)
{
    const QRectF way = KeyRect(s);
    QPainterPath slot;
    slot.addRect(way);
    Part(painter, Circle(s.Centre, s.HubRadius).subtracted(Circle(s.Centre, s.ShaftRadius)).subtracted(slot), MatingPart);
    Part(painter, Circle(s.Centre, s.ShaftRadius).subtracted(slot), Section);
    Part(painter, key, Qt::white);
    CentreLines(painter, s.Centre, s.HubRadius * 1.1);
}

void KeySectionDimensions(QPainter& painter, const KeySection& s, const QString& heightSymbol)
{
    const QRectF key = KeyRect(s);
    const double above = s.Centre.y() - s.HubRadius - 12;
    painter.setPen(ThinPen());
    painter.drawLine(key.topLeft(), QPointF(key.left(), above - 4));
    painter.drawLine(key.topRight(), QPointF(key.right(), above - 4));
    Dimension(painter, QPointF(key.left(), above), QPointF(key.right(), above), QStringLiteral("b"),
              QPointF(0, -12));
    // The height k (or t) of the key that bears on the hub: from the shaft's surface to the key's top.
    const double side = key.right() + 40;
    const double surface = s.Centre.y() - std::sqrt(s.ShaftRadius * s.ShaftRadius - key.width() * key.width() / 4);
    painter.setPen(ThinPen());
    painter.drawLine(key.topRight(), QPointF(side + 4, key.top()));
    painter.drawLine(QPointF(key.right(), surface), QPointF(side + 4, surface));
    Dimension(painter, QPointF(side, key.top()), QPointF(side, surface), heightSymbol, QPointF(14, 0));
    Dimension(painter, Polar(s.Centre, s.ShaftRadius, -Pi / 4), Polar(s.Centre, s.ShaftRadius, 3 * Pi / 4),
              QStringLiteral("d"), QPointF(12, 10), 0.3);
}

// The key seen from the side, its working length l dimensioned at `at`, the
// extension lines starting from the key's edge at `edge`.
void KeyPlan(QPainter& painter, const QPainterPath& outline, double left, double right, double edge, double at)
{
    Part(painter, outline, Qt::white);
    painter.setPen(ThinPen());
    const double beyond = at > edge ? 4 : -4;
    painter.drawLine(QPointF(left, edge + beyond / 2), QPointF(left, at + beyond));
    painter.drawLine(QPointF(right, edge + beyond / 2), QPointF(right, at + beyond));
    Dimension(painter, QPointF(left, at), QPointF(right, at), QStringLiteral("l"), QPointF(0, at > edge ? 12 : -12));
}

void DrawFlatKey(QPainter& painter)
{
    const KeySection s;
    QPainterPath key;
    key.addRect(KeyRect(s));
    DrawKeyedSection(painter, s, key);
    KeySectionDimensions(painter, s, QStringLiteral("k"));
    QPainterPath plan;
    plan.addRoundedRect(QRectF(260, 112, 120, 34), 17, 17);
    KeyPlan(painter, plan, 277, 363, 146, 166);
}

void DrawWoodruffKey(QPainter& painter)
{
    KeySection s;
    s.ShaftDepth = 22;
    s.KeyHeight = 42;
    s.KeyWidth = 22;
    QPainterPath key;
    key.addRect(KeyRect(s));
    DrawKeyedSection(painter, s, key);
    KeySectionDimensions(painter, s, QStringLiteral("k"));
    // Seen from the side: a disc cut by a chord, the flat edge up in the hub.
    const QPointF discCentre(320, 140);
    const double discRadius = 56;
    const double chordY = discCentre.y() - 24;
    QPainterPath below;
    below.addRect(QRectF(discCentre.x() - discRadius, chordY, 2 * discRadius, 2 * discRadius));
    const double halfChord = std::sqrt(discRadius * discRadius - 24.0 * 24.0);
    KeyPlan(painter, Circle(discCentre, discRadius).intersected(below), discCentre.x() - halfChord,
            discCentre.x() + halfChord, chordY, chordY - 24);
}

void DrawTaperKey(QPainter& painter)
{
    const KeySection s;
    QPainterPath key;
    key.addRect(KeyRect(s));
    DrawKeyedSection(painter, s, key);
    KeySectionDimensions(painter, s, QStringLiteral("h"));
    // Seen from the side: the top face falls 1:100 towards the thin end (exaggerated).
    QPainterPath plan;
    plan.addPolygon(QPolygonF({{255, 112}, {380, 120}, {380, 146}, {255, 146}}));
    plan.closeSubpath();
    KeyPlan(painter, plan, 255, 380, 146, 166);
}

void DrawTangentialKey(QPainter& painter)
{
    const QPointF centre(120, 125);
    const double shaftRadius = 62;
    const double hubRadius = 96;
    const double thickness = 18;  // t: the key's depth, radial
    const double length = 44;     // along the tangent
    const double chamfer = 3;
    QPainterPath keys;
    QPainterPath keyways;
    for (double angle : {Pi / 2 + Pi / 3, Pi / 2 - Pi / 3}) {
        // A pair of wedges lying on a flat cut tangentially into the shaft.
        const double seat = shaftRadius - thickness / 2;
        QTransform place;
        place.translate(centre.x(), centre.y());
        place.rotate(-(angle * 180 / Pi - 90));
        const QRectF body(-length / 2, -seat - thickness / 2 - 2, length, thickness);
        const QPolygonF wedge({body.topLeft() + QPointF(chamfer, 0), body.topRight() - QPointF(chamfer, 0),
                               body.topRight() + QPointF(0, chamfer), body.bottomRight() - QPointF(0, chamfer),
                               body.bottomRight() - QPointF(chamfer, 0), body.bottomLeft() + QPointF(chamfer, 0),
                               body.bottomLeft() - QPointF(0, chamfer), body.topLeft() + QPointF(0, chamfer)});
        QPainterPath one;
        one.addPolygon(place.map(wedge));
        one.closeSubpath();
        keys.addPath(one);
        QPainterPath slot;
        slot.addPolygon(place.map(QPolygonF(body)));
        slot.closeSubpath();
        keyways = keyways.united(slot);
    }
    Part(painter, Circle(centre, hubRadius).subtracted(Circle(centre, shaftRadius)).subtracted(keyways), MatingPart);
    Part(painter, Circle(centre, shaftRadius).subtracted(keyways), Section);
    Part(painter, keys, Qt::white);
    CentreLines(painter, centre, hubRadius * 1.05);
    // t radially across the right key, c at its corner, d across the shaft.
    const double angle = Pi / 2 - Pi / 3;
    const double outer = shaftRadius + 2;
    const QPointF side = Polar({}, length / 2 + 16, angle - Pi / 2);
    const QPointF tA = Polar(centre, outer - thickness, angle) + side;
    const QPointF tB = Polar(centre, outer, angle) + side;
    painter.setPen(ThinPen());
    painter.drawLine(tA - side * 0.6, tA + side * 0.15);
    painter.drawLine(tB - side * 0.6, tB + side * 0.15);
    Dimension(painter, tA, tB, QStringLiteral("t"), QPointF(14, 6));
    Leader(painter, Polar(centre, outer, angle) + Polar({}, length / 2 - 1.5, angle + Pi / 2), QPointF(220, 14),
           QStringLiteral("c"));
    Dimension(painter, Polar(centre, shaftRadius, -Pi / 4), Polar(centre, shaftRadius, 3 * Pi / 4),
              QStringLiteral("d"), QPointF(12, 10), 0.3);
    QPainterPath plan;
    plan.addRect(QRectF(265, 112, 110, 34));
    KeyPlan(painter, plan, 265, 375, 146, 166);
}

// --- Shafts -----------------------------------------------------------------

void DrawShaft(QPainter& painter, bool hollow)
{
    const QPointF centre(200, 115);
    const double outer = 88;
    const double inner = 46;
    QPainterPath section = Circle(centre, outer);
    if (hollow)
        section = section.subtracted(Circle(centre, inner));
    Part(painter, section, Section);
    CentreLines(painter, centre, outer * 1.15);
    Dimension(painter, Polar(centre, outer, Pi / 4 + Pi), Polar(centre, outer, Pi / 4), QStringLiteral("D"),
              QPointF(-10, -12), 0.8);
    if (hollow)
        Dimension(painter, Polar(centre, inner, 3 * Pi / 4 + Pi), Polar(centre, inner, 3 * Pi / 4),
                  QStringLiteral("d"), QPointF(-14, 8), 0.25);
}

void Draw(QPainter& painter, SheetDrawing drawing)
{
    switch (drawing) {
    case SheetDrawing::InvoluteSpline: DrawInvoluteSpline(painter); break;
    case SheetDrawing::RectangularSpline: DrawRectangularSpline(painter); break;
    case SheetDrawing::FlatKey: DrawFlatKey(painter); break;
    case SheetDrawing::WoodruffKey: DrawWoodruffKey(painter); break;
    case SheetDrawing::TaperKey: DrawTaperKey(painter); break;
    case SheetDrawing::TangentialKey: DrawTangentialKey(painter); break;
    case SheetDrawing::SolidShaft: DrawShaft(painter, false); break;
    case SheetDrawing::HollowShaft: DrawShaft(painter, true); break;
    }
}

}  // namespace

QSize SheetDrawingSize()
{
    return QSize(Width, Height);
}

QImage SheetDrawingImage(SheetDrawing drawing, qreal scale)
{
    QImage image(SheetDrawingSize() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Draw(painter, drawing);
    return image;
}

}  // namespace kestrova
