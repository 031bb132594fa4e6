#include "report/sheetdrawing.h"

#include "report/sheetfont.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace kestrova {

namespace {

constexpr int Width = 400;
constexpr int Height = 230;
constexpr double Pi = std::numbers::pi;

const QColor Ink(0, 0, 0);
const QColor Section(0xdd, 0xe6, 0xf0);  // the cut face of the part the sheet checks
const QColor MatingPart(0xf0, 0xf0, 0xf0);    // the mating part

// What one drawing is painted with: the painter, and the symbols the sheet's
// given data and steps use, so that a drawing labels no quantity its sheet
// does not have.
struct Canvas {
    QPainter& Painter;
    std::set<std::string> Symbols;
    SheetDrawingData Data;

    bool Uses(const char* symbol) const { return Symbols.count(symbol) != 0; }
};

std::set<std::string> SymbolsOf(const Sheet& sheet)
{
    std::set<std::string> symbols;
    for (const SheetQuantity& given : sheet.Given)
        symbols.insert(given.Symbol);
    // A step's symbol is its formula's first word: "dm = z × m", "D ≥ …".
    for (const SheetStep& step : sheet.Steps)
        symbols.insert(step.Formula.substr(0, step.Formula.find(' ')));
    return symbols;
}

// A line at least one device pixel wide whatever the scale it is drawn at,
// so that a drawing shown small keeps its thin lines.
QPen Pen(const QPainter& painter, double width, Qt::PenStyle style = Qt::SolidLine)
{
    const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    QPen pen(Ink, scale > 0 ? std::max(width, 1 / scale) : width, style, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}
QPen OutlinePen(const QPainter& painter) { return Pen(painter, 1.4); }
QPen ThinPen(const QPainter& painter) { return Pen(painter, 0.8); }
QPen CentrePen(const QPainter& painter) { return Pen(painter, 0.6, Qt::DashDotLine); }

QFont SymbolFont(int pixels = 16, bool italic = true)
{
    QFont font(SheetFontFamily());
    font.setPixelSize(pixels);
    font.setItalic(italic);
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

// Text filled as outlines: the labels are part of the picture, so that a
// PDF's text is the sheet's text alone.
void Text(QPainter& painter, QPointF centre, const QString& text, const QFont& font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path.translated(centre - box.center()), Ink);
    painter.restore();
}

void Label(QPainter& painter, QPointF centre, const QString& text)
{
    Text(painter, centre, text, SymbolFont());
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
// One too short for two arrows between its ends gets them from outside.
void Dimension(QPainter& painter, QPointF a, QPointF b, const QString& symbol, QPointF labelOffset,
               double along = 0.5)
{
    painter.setPen(ThinPen(painter));
    const QPointF span = b - a;
    const double length = std::hypot(span.x(), span.y());
    if (length < 18 && length > 0) {
        const QPointF outside = span / length * 12;
        painter.drawLine(a - outside, b + outside);
        ArrowHead(painter, a, a - outside);
        ArrowHead(painter, b, b + outside);
    } else {
        painter.drawLine(a, b);
        ArrowHead(painter, a, b);
        ArrowHead(painter, b, a);
    }
    Label(painter, a + span * along + labelOffset, symbol);
}

// A leader: a thin line from the feature to its symbol, with a dot on the feature.
void Leader(QPainter& painter, QPointF feature, QPointF labelAt, const QString& symbol)
{
    painter.setPen(ThinPen(painter));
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
    painter.setPen(CentrePen(painter));
    painter.drawLine(centre - QPointF(radius, 0), centre + QPointF(radius, 0));
    painter.drawLine(centre - QPointF(0, radius), centre + QPointF(0, radius));
}

void Part(QPainter& painter, const QPainterPath& outline, const QColor& fill)
{
    painter.setPen(OutlinePen(painter));
    painter.setBrush(fill);
    painter.drawPath(outline);
    painter.setBrush(Qt::NoBrush);
}

// --- Splines ----------------------------------------------------------------

// Up to this many teeth a whole section stays legible; a spline of more is
// drawn as a part of its circumference, between two break lines.
constexpr int MostTeethDrawnWhole = 48;
// The teeth of such a part, at twice the pitch the whole section has at the
// limit, so that each tooth reads.
constexpr int TeethOfAPart = 11;

constexpr double SplinePitchRadius = 78;
const QPointF SplineCentre(150, 118);
// The tip circle stays inside the drawing: a spline of few teeth has teeth
// as deep as a module is large, so its pitch circle is drawn smaller.
constexpr double LargestTipRadius = 105;

// The pitch radius a whole section of so many teeth is drawn at.
double WholeSplinePitchRadius(int teeth)
{
    return std::min(SplinePitchRadius, LargestTipRadius / (1 + 2.0 / teeth));
}

// A tooth outline at angle a (radians, counterclockwise from the right), of
// the pitch `step`, its flanks bowed outwards.
void AddInvoluteTooth(QPainterPath& path, QPointF centre, double pitchRadius, double module, double a, double step)
{
    const double tipRadius = pitchRadius + module;
    // A tooth or two would reach past the centre.
    const double rootRadius = std::max(pitchRadius - 1.25 * module, pitchRadius / 4);
    const QPointF flankBottom = Polar(centre, rootRadius, a - 0.34 * step);
    if (path.elementCount() == 0)
        path.moveTo(flankBottom);
    else
        path.lineTo(flankBottom);
    path.quadTo(Polar(centre, pitchRadius, a - 0.27 * step), Polar(centre, tipRadius, a - 0.13 * step));
    path.lineTo(Polar(centre, tipRadius, a + 0.13 * step));
    path.quadTo(Polar(centre, pitchRadius, a + 0.27 * step), Polar(centre, rootRadius, a + 0.34 * step));
    path.lineTo(Polar(centre, rootRadius, a + 0.66 * step));
}

// A zigzag break line across the section, from inside to outside at angle a.
void BreakLine(QPainter& painter, QPointF centre, double inner, double outer, double a)
{
    painter.setPen(ThinPen(painter));
    const double middle = (inner + outer) / 2;
    const QPointF across = Polar({}, 4, a + Pi / 2);
    painter.drawPolyline(QPolygonF({Polar(centre, inner, a), Polar(centre, middle - 3, a) + across,
                                    Polar(centre, middle + 3, a) - across, Polar(centre, outer, a)}));
}

// The pitch circle is the mean diameter dm = z m, and the working height
// h = m lies across it; the module is the pitch of the teeth on that circle
// over π, so m's leader ends on a tooth at the pitch circle. The angles are
// those of the teeth each symbol is put on.
struct ToothLabels {
    double Z;
    double M;
    double H;
};

void InvoluteLabels(Canvas& canvas, QPointF centre, double pitchRadius, double module, ToothLabels at)
{
    QPainter& painter = canvas.Painter;
    if (canvas.Uses("z"))
        Leader(painter, Polar(centre, pitchRadius - module * 0.6, at.Z), QPointF(40, 30), QStringLiteral("z"));
    if (canvas.Uses("m"))
        Leader(painter, Polar(centre, pitchRadius, at.M), QPointF(330, 190), QStringLiteral("m"));
    if (canvas.Uses("h")) {
        const QPointF inner = Polar(centre, pitchRadius - module / 2, at.H);
        const QPointF outer = Polar(centre, pitchRadius + module / 2, at.H);
        // The label beyond the tip, clear of the neighbouring teeth.
        Dimension(painter, inner, outer, QStringLiteral("h"), Polar({}, 24, at.H), 1);
    }
}

void DrawWholeInvoluteSpline(Canvas& canvas, int teeth)
{
    const double step = 2 * Pi / teeth;
    const double pitchRadius = WholeSplinePitchRadius(teeth);
    const double module = 2 * pitchRadius / teeth;
    QPainterPath outline;
    for (int i = 0; i < teeth; ++i)
        AddInvoluteTooth(outline, SplineCentre, pitchRadius, module, i * step, step);
    outline.closeSubpath();
    Part(canvas.Painter, outline, Section);
    QPainter& painter = canvas.Painter;
    painter.setPen(CentrePen(painter));
    painter.drawEllipse(SplineCentre, pitchRadius, pitchRadius);
    CentreLines(painter, SplineCentre, std::min((pitchRadius + module) * 1.15, SplineCentre.y() - 6));
    // z on the tooth nearest 120°, m on the one nearest 300°, h on the one
    // nearest 30°; dm on the pitch circle in the gap nearest 225°.
    const auto nearest = [step](double angle) { return std::round(angle / step) * step; };
    if (canvas.Uses("dm"))
        Leader(painter, Polar(SplineCentre, pitchRadius, nearest(5 * Pi / 4) + step / 2), QPointF(30, 205),
               QStringLiteral("dm"));
    InvoluteLabels(canvas, SplineCentre, pitchRadius, module,
                   {nearest(2 * Pi / 3), nearest(-Pi / 3), nearest(Pi / 6)});
}

// A spline of many teeth: TeethOfAPart of them at the top of a circle large
// enough that they have the pitch of the most teeth drawn whole, and the
// number of teeth written beside the break.
void DrawPartOfInvoluteSpline(Canvas& canvas, int teeth)
{
    const double pitch = 2 * 2 * Pi * SplinePitchRadius / MostTeethDrawnWhole;
    const double pitchRadius = pitch * teeth / (2 * Pi);
    const double module = 2 * pitchRadius / teeth;
    const double step = 2 * Pi / teeth;
    const QPointF centre(150, 70 + pitchRadius);
    const double first = Pi / 2 - (TeethOfAPart - 1) / 2.0 * step;
    QPainterPath outline;
    for (int i = 0; i < TeethOfAPart; ++i)
        AddInvoluteTooth(outline, centre, pitchRadius, module, first + i * step, step);
    const double inner = pitchRadius - 8 * module;
    const double last = first + (TeethOfAPart - 0.34) * step;
    outline.lineTo(Polar(centre, inner, last));
    outline.arcTo(QRectF(centre - QPointF(inner, inner), QSizeF(2 * inner, 2 * inner)), last * 180 / Pi,
                  -(TeethOfAPart * step) * 180 / Pi);
    outline.closeSubpath();
    Part(canvas.Painter, outline, Section);
    BreakLine(canvas.Painter, centre, inner - 4, pitchRadius + module + 4, first - 0.34 * step);
    BreakLine(canvas.Painter, centre, inner - 4, pitchRadius + module + 4, last);
    QPainter& painter = canvas.Painter;
    painter.setPen(CentrePen(painter));
    const QRectF pitchCircle(centre - QPointF(pitchRadius, pitchRadius), QSizeF(2 * pitchRadius, 2 * pitchRadius));
    painter.drawArc(pitchCircle, qRound((first - 0.5 * step) * 180 / Pi * 16),
                    qRound(TeethOfAPart * step * 180 / Pi * 16));
    if (canvas.Uses("dm"))
        // In the gap between the two leftmost teeth (angles grow to the left).
        Leader(painter, Polar(centre, pitchRadius, first + (TeethOfAPart - 1.5) * step), QPointF(30, 150),
               QStringLiteral("dm"));
    InvoluteLabels(canvas, centre, pitchRadius, module, {Pi / 2 + 3 * step, Pi / 2 - 4 * step, Pi / 2});
    Text(painter, QPointF(150, 205), QStringLiteral("（局部，z = %1）").arg(teeth), SymbolFont(13, false));
}

void DrawInvoluteSpline(Canvas& canvas)
{
    const int teeth = canvas.Data.Teeth;
    if (teeth > MostTeethDrawnWhole)
        DrawPartOfInvoluteSpline(canvas, teeth);
    else if (teeth > 0)
        DrawWholeInvoluteSpline(canvas, teeth);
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

// The teeth of a rectangular spline stand at equal steps from the top; of a
// count beyond the legible one this many are drawn, and the count written.
constexpr int MostRectangularTeethDrawn = 24;

void DrawRectangularSpline(Canvas& canvas)
{
    QPainter& painter = canvas.Painter;
    const int teeth = std::min(canvas.Data.Teeth, MostRectangularTeethDrawn);
    if (teeth <= 0)
        return;
    const QPointF centre(150, 118);
    const double outer = 92;
    const double inner = 68;
    // Teeth a little more than half the pitch wide on the minor circle, as the
    // standard series are.
    // A tooth or two no wider than the minor circle is round.
    const double toothWidth = std::min(0.53 * 2 * Pi * inner / teeth, 1.2 * inner);
    const double chamfer = std::min(5.0, toothWidth / 6);
    Part(painter, RectangularShaft(centre, outer, inner, toothWidth, chamfer, teeth), Section);
    CentreLines(painter, centre, outer * 1.15);
    const double step = 2 * Pi / teeth;
    // D across the tip of the tooth nearest 150°, d across the gap nearest 60°.
    const double tipAngle = Pi / 2 + std::round((Pi / 3) / step) * step;
    if (canvas.Uses("D"))
        Dimension(painter, Polar(centre, outer, tipAngle), Polar(centre, outer, tipAngle + Pi), QStringLiteral("D"),
                  QPointF(6, -14), 0.2);
    const double gapAngle = Pi / 2 - std::round((Pi / 6) / step) * step - step / 2;
    if (canvas.Uses("d"))
        Dimension(painter, Polar(centre, inner, gapAngle), Polar(centre, inner, gapAngle + Pi), QStringLiteral("d"),
                  QPointF(14, 2), 0.25);
    // The mean circle dm = (D + d) / 2, dashed, and the working height h on the
    // top tooth: the flank between the minor circle and the chamfers.
    const double mean = (outer + inner) / 2;
    painter.setPen(CentrePen(painter));
    painter.drawEllipse(centre, mean, mean);
    if (canvas.Uses("dm"))
        Leader(painter, Polar(centre, mean, -Pi / 3), QPointF(300, 205), QStringLiteral("dm"));
    const double half = toothWidth / 2;
    const double tipY = std::sqrt(outer * outer - half * half);
    if (canvas.Uses("h")) {
        const double x = centre.x() - half - 14;
        painter.setPen(ThinPen(painter));
        painter.drawLine(QPointF(centre.x() - half, centre.y() - (tipY - chamfer)), QPointF(x - 4, centre.y() - (tipY - chamfer)));
        Dimension(painter, QPointF(x, centre.y() - inner), QPointF(x, centre.y() - (tipY - chamfer)),
                  QStringLiteral("h"), QPointF(-12, 0));
    }
    if (canvas.Uses("C"))
        Leader(painter, centre + QPointF(half - chamfer, -(tipY - chamfer / 2)), QPointF(300, 30), QStringLiteral("C"));
    if (canvas.Uses("z"))
        Leader(painter, Polar(centre, (outer + inner) / 2, Pi / 2 - step), QPointF(320, 80), QStringLiteral("z"));
    if (canvas.Data.Teeth > MostRectangularTeethDrawn)
        Text(painter, QPointF(150, 222), QStringLiteral("（示意，z = %1）").arg(canvas.Data.Teeth), SymbolFont(13, false));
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

// b over the key, the height k of the key that bears on the hub (from the
// shaft's surface to the key's top) beside it, where the sheet has them, and d.
void KeySectionDimensions(Canvas& canvas, const KeySection& s)
{
    QPainter& painter = canvas.Painter;
    const QRectF key = KeyRect(s);
    if (canvas.Uses("b")) {
        const double above = s.Centre.y() - s.HubRadius - 12;
        painter.setPen(ThinPen(painter));
        painter.drawLine(key.topLeft(), QPointF(key.left(), above - 4));
        painter.drawLine(key.topRight(), QPointF(key.right(), above - 4));
        Dimension(painter, QPointF(key.left(), above), QPointF(key.right(), above), QStringLiteral("b"),
                  QPointF(0, -12));
    }
    if (canvas.Uses("k")) {
        const double side = key.right() + 40;
        const double surface =
            s.Centre.y() - std::sqrt(s.ShaftRadius * s.ShaftRadius - key.width() * key.width() / 4);
        painter.setPen(ThinPen(painter));
        painter.drawLine(key.topRight(), QPointF(side + 4, key.top()));
        painter.drawLine(QPointF(key.right(), surface), QPointF(side + 4, surface));
        Dimension(painter, QPointF(side, key.top()), QPointF(side, surface), QStringLiteral("k"), QPointF(14, 0));
    }
    if (canvas.Uses("d"))
        Dimension(painter, Polar(s.Centre, s.ShaftRadius, -Pi / 4), Polar(s.Centre, s.ShaftRadius, 3 * Pi / 4),
                  QStringLiteral("d"), QPointF(12, 10), 0.3);
}

// The key seen from the side, its working length l dimensioned at `at`, the
// extension lines starting from the key's edge at `edge`.
void KeyPlan(Canvas& canvas, const QPainterPath& outline, double left, double right, double edge, double at)
{
    QPainter& painter = canvas.Painter;
    Part(painter, outline, Qt::white);
    if (!canvas.Uses("l"))
        return;
    painter.setPen(ThinPen(painter));
    const double beyond = at > edge ? 4 : -4;
    painter.drawLine(QPointF(left, edge + beyond / 2), QPointF(left, at + beyond));
    painter.drawLine(QPointF(right, edge + beyond / 2), QPointF(right, at + beyond));
    Dimension(painter, QPointF(left, at), QPointF(right, at), QStringLiteral("l"), QPointF(0, at > edge ? 12 : -12));
}

// The key as wide against the shaft as the run's b against d, within what
// stays legible.
KeySection KeySectionOf(const Canvas& canvas, KeySection s = {})
{
    if (canvas.Data.WidthRatio > 0)
        s.KeyWidth = std::clamp(canvas.Data.WidthRatio * 2 * s.ShaftRadius, 12.0, 1.2 * s.ShaftRadius);
    return s;
}

void DrawFlatKey(Canvas& canvas)
{
    const KeySection s = KeySectionOf(canvas);
    QPainterPath key;
    key.addRect(KeyRect(s));
    DrawKeyedSection(canvas.Painter, s, key);
    KeySectionDimensions(canvas, s);
    QPainterPath plan;
    plan.addRoundedRect(QRectF(260, 112, 120, 34), 17, 17);
    KeyPlan(canvas, plan, 277, 363, 146, 166);
}

// A Woodruff key is a segment of a disc sunk deep into the shaft: only its
// flat top stands out of the shaft into the hub's keyway.
void DrawWoodruffKey(Canvas& canvas)
{
    QPainter& painter = canvas.Painter;
    KeySection sunk;
    sunk.KeyWidth = 20;
    sunk.KeyHeight = 44;
    sunk.ShaftDepth = 32;
    const KeySection s = KeySectionOf(canvas, sunk);
    QPainterPath key;
    key.addRect(KeyRect(s));
    DrawKeyedSection(painter, s, key);
    KeySectionDimensions(canvas, s);
    // Seen from the side: the shaft's length between two break lines, the
    // disc segment in its seat with the flat edge up, just above the surface.
    const QPointF discCentre(320, 128);
    const double discRadius = 50;
    const double chordY = discCentre.y() - 30;
    const double surface = chordY + 12;
    QPainterPath shaft;
    shaft.addRect(QRectF(250, surface, 140, 80));
    QPainterPath below;
    below.addRect(QRectF(discCentre.x() - discRadius, chordY, 2 * discRadius, 2 * discRadius));
    const QPainterPath disc = Circle(discCentre, discRadius).intersected(below);
    Part(painter, shaft.subtracted(disc), Section);
    const double halfChord = std::sqrt(discRadius * discRadius - 30.0 * 30.0);
    KeyPlan(canvas, disc, discCentre.x() - halfChord, discCentre.x() + halfChord, chordY, chordY - 24);
}

// A taper key is driven in: its top face falls 1:100 towards the thin end
// (drawn steeper), and its sheet works with d, b and l: no height.
void DrawTaperKey(Canvas& canvas)
{
    const KeySection s = KeySectionOf(canvas);
    QPainterPath key;
    key.addRect(KeyRect(s));
    DrawKeyedSection(canvas.Painter, s, key);
    KeySectionDimensions(canvas, s);
    QPainterPath plan;
    plan.addPolygon(QPolygonF({{255, 112}, {380, 120}, {380, 146}, {255, 146}}));
    plan.closeSubpath();
    KeyPlan(canvas, plan, 255, 380, 146, 166);
}

void DrawTangentialKey(Canvas& canvas)
{
    QPainter& painter = canvas.Painter;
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
    if (canvas.Uses("t")) {
        const QPointF tA = Polar(centre, outer - thickness, angle) + side;
        const QPointF tB = Polar(centre, outer, angle) + side;
        painter.setPen(ThinPen(painter));
        painter.drawLine(tA - side * 0.6, tA + side * 0.15);
        painter.drawLine(tB - side * 0.6, tB + side * 0.15);
        Dimension(painter, tA, tB, QStringLiteral("t"), QPointF(14, 6));
    }
    if (canvas.Uses("c"))
        Leader(painter, Polar(centre, outer, angle) + Polar({}, length / 2 - 1.5, angle + Pi / 2), QPointF(220, 14),
               QStringLiteral("c"));
    if (canvas.Uses("d"))
        Dimension(painter, Polar(centre, shaftRadius, -Pi / 4), Polar(centre, shaftRadius, 3 * Pi / 4),
                  QStringLiteral("d"), QPointF(12, 10), 0.3);
    QPainterPath plan;
    plan.addRect(QRectF(265, 112, 110, 34));
    KeyPlan(canvas, plan, 265, 375, 146, 166);
}

// --- Shafts -----------------------------------------------------------------

void DrawShaft(Canvas& canvas, bool hollow)
{
    QPainter& painter = canvas.Painter;
    const QPointF centre(200, 115);
    const double outer = 88;
    // The bore as large against the shaft as the run's d against D, within
    // what stays legible; a hollow shaft of d = 0 has none.
    const double inner = hollow ? std::clamp(canvas.Data.BoreRatio * outer, 0.0, outer - 10) : 0;
    QPainterPath section = Circle(centre, outer);
    if (inner > 0)
        section = section.subtracted(Circle(centre, std::max(inner, 8.0)));
    Part(painter, section, Section);
    CentreLines(painter, centre, outer * 1.15);
    if (canvas.Uses("D"))
        Dimension(painter, Polar(centre, outer, Pi / 4 + Pi), Polar(centre, outer, Pi / 4), QStringLiteral("D"),
                  QPointF(-10, -12), 0.8);
    if (inner > 0 && canvas.Uses("d"))
        Dimension(painter, Polar(centre, inner, 3 * Pi / 4 + Pi), Polar(centre, inner, 3 * Pi / 4),
                  QStringLiteral("d"), QPointF(-14, 8), 0.25);
}

// --- Interference fit ---------------------------------------------------------

// The hub round the shaft in section, as large against each other as the
// run's d against da, and a hollow shaft's bore as di against d, within what
// stays legible.
void DrawInterferenceFit(Canvas& canvas)
{
    QPainter& painter = canvas.Painter;
    const QPointF centre(200, 115);
    const double hub = 92;
    const double shaft = std::clamp(canvas.Data.HubRatio * hub, 30.0, hub - 12);
    const double bore = std::clamp(canvas.Data.BoreRatio * shaft, 0.0, shaft - 10);
    Part(painter, Circle(centre, hub).subtracted(Circle(centre, shaft)), MatingPart);
    QPainterPath section = Circle(centre, shaft);
    if (bore > 0)
        section = section.subtracted(Circle(centre, std::max(bore, 8.0)));
    Part(painter, section, Section);
    CentreLines(painter, centre, hub * 1.12);
    if (canvas.Uses("da"))
        Dimension(painter, Polar(centre, hub, Pi / 4 + Pi), Polar(centre, hub, Pi / 4), QStringLiteral("da"),
                  QPointF(-12, -12), 0.85);
    if (canvas.Uses("d"))
        Dimension(painter, Polar(centre, shaft, 3 * Pi / 4 + Pi), Polar(centre, shaft, 3 * Pi / 4),
                  QStringLiteral("d"), QPointF(-14, 8), 0.3);
    if (bore > 0 && canvas.Uses("di"))
        Dimension(painter, Polar(centre, bore, Pi), Polar(centre, bore, 0), QStringLiteral("di"), QPointF(0, -10),
                  0.5);
}

void Draw(Canvas& canvas, SheetDrawing drawing)
{
    switch (drawing) {
    case SheetDrawing::InvoluteSpline: DrawInvoluteSpline(canvas); break;
    case SheetDrawing::RectangularSpline: DrawRectangularSpline(canvas); break;
    case SheetDrawing::FlatKey: DrawFlatKey(canvas); break;
    case SheetDrawing::WoodruffKey: DrawWoodruffKey(canvas); break;
    case SheetDrawing::TaperKey: DrawTaperKey(canvas); break;
    case SheetDrawing::TangentialKey: DrawTangentialKey(canvas); break;
    case SheetDrawing::SolidShaft: DrawShaft(canvas, false); break;
    case SheetDrawing::HollowShaft: DrawShaft(canvas, true); break;
    case SheetDrawing::InterferenceFit: DrawInterferenceFit(canvas); break;
    }
}

}  // namespace

QSize SheetDrawingSize()
{
    return QSize(Width, Height);
}

void PaintSheetDrawing(QPainter& painter, const Sheet& sheet, const QRectF& target)
{
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / Width, target.height() / Height);
    // A picture on paper, white whatever the colours round it.
    painter.fillRect(QRectF(0, 0, Width, Height), Qt::white);
    // Nothing of it on the sheet's text round it.
    painter.setClipRect(QRectF(0, 0, Width, Height), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    Canvas canvas{painter, SymbolsOf(sheet), sheet.DrawingData};
    Draw(canvas, sheet.Drawing);
    painter.restore();
}

QImage SheetDrawingImage(const Sheet& sheet, qreal scale)
{
    QImage image(SheetDrawingSize() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    PaintSheetDrawing(painter, sheet, QRectF(QPointF(0, 0), QSizeF(SheetDrawingSize())));
    return image;
}

}  // namespace kestrova
