// The banner, the verdicts and the results on light and dark palettes: blue
// and red, or the nearest shades of them that read at 4.5 : 1 where the pure
// colour would not (red on a light grey window, either on a dark one), also
// when the palette changes while the window is open; and every field that
// shows a result readable in the state the page gives it, disabled too.
#include "formdriver.h"
#include "programstart.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QTest>

#include <cmath>
#include <initializer_list>

using kestrova::testing::FormDriver;
using kestrova::testing::KeyField;
using kestrova::testing::ShaftField;
using kestrova::testing::SplineField;

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// Relative luminance and contrast ratio, computed here on their own rather
// than through the window's code.
double Luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An invalid colour leaves the palette the platform's own: under the GNOME
// theme, the desktop's.
QPalette Themed(const QColor& window)
{
    if (!window.isValid())
        return QApplication::palette();
    QPalette palette(window);  // buttons in the window colour, text black or white to suit
    palette.setColor(QPalette::Window, window);
    return palette;
}

// A lighter shade of blue keeps blue at full strength and mixes red and
// green in alike; a darker one has no red or green and less blue. A shade of
// red the same with red.
bool IsShadeOf(const QColor& shade, const QColor& pure)
{
    if (pure == Blue)
        return shade.red() == shade.green() && (shade.blue() == 255 || shade.red() == 0);
    return shade.green() == shade.blue() && (shade.red() == 255 || shade.green() == 0);
}

// The colour itself where it reads, else a shade of it that reads.
QString ReadableShadeFault(const QColor& text, const QColor& pure, std::initializer_list<QColor> backgrounds)
{
    bool pureReads = true;
    for (const QColor& background : backgrounds) {
        if (Contrast(text, background) < 4.5)
            return QStringLiteral("%1 : 1 on %2").arg(Contrast(text, background), 0, 'f', 2).arg(background.name());
        pureReads = pureReads && Contrast(pure, background) >= 4.5;
    }
    if (!IsShadeOf(text, pure))
        return QStringLiteral("not a shade of %1").arg(pure.name());
    if (pureReads && text != pure)
        return QStringLiteral("%1 reads as it is").arg(pure.name());
    return {};
}

// Shows both verdicts: the spline page fails with the rectangular form, the
// key page passes with its defaults.
void ShowBothVerdicts(FormDriver& d)
{
    d.clickTab(0);
    d.click("Option2");
    d.click("Command1");
    d.clickTab(1);
    d.click("Command1");
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.label("Label38")->text(), QStringLiteral("强度不够!"));
    QCOMPARE(d.label("Label39")->text(), QStringLiteral("强度足够!"));
}

struct ColouredLabel {
    const char* Name;
    QColor Pure;
    int Page;  // the page it stands on; -1 on the window itself
};

// The banner, the verdict labels and one page still showing "(None)".
const ColouredLabel Coloured[] = {
    {"Label1", Blue, -1}, {"Label38", Red, 0}, {"Label39", Blue, 1}, {"Label56", Blue, 2}};

// The colour most of the label's area is drawn in: the background its text
// stands on, as the style paints it (a tab page is drawn lighter than the
// window colour on a dark palette).
QColor DrawnBackground(FormDriver& d, QWidget* widget)
{
    const QImage shot = d.form().grab().toImage();
    const QRect area(widget->mapTo(&d.form(), QPoint(0, 0)), widget->size());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return QColor(most);
}

}  // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_initial = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(m_initial); }

    void verdictsReadOnEveryPalette_data();
    void verdictsReadOnEveryPalette();
    void coloursFollowAPaletteChange();
    void resultsReadOnEveryPalette_data();
    void resultsReadOnEveryPalette();

private:
    QPalette m_initial;
};

void DarkPaletteTest::verdictsReadOnEveryPalette_data()
{
    QTest::addColumn<QColor>("window");
    QTest::newRow("the platform's own") << QColor();
    QTest::newRow("Fusion light") << QColor(0xef, 0xef, 0xef);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("light grey") << QColor(0xc0, 0xc0, 0xc0);
    QTest::newRow("Adwaita") << QColor(0xf6, 0xf5, 0xf4);
    QTest::newRow("Adwaita dark") << QColor(0x35, 0x35, 0x35);
    QTest::newRow("Breeze dark") << QColor(0x31, 0x36, 0x3b);
    QTest::newRow("qt6ct darker") << QColor(0x2e, 0x2f, 0x30);
    QTest::newRow("dark blue") << QColor(0x1e, 0x1e, 0x2e);
    QTest::newRow("dark red") << QColor(0x40, 0x10, 0x10);
    QTest::newRow("dark grey") << QColor(0x50, 0x50, 0x50);
    QTest::newRow("black") << QColor(Qt::black);
}

void DarkPaletteTest::verdictsReadOnEveryPalette()
{
    QFETCH(QColor, window);
    QApplication::setPalette(Themed(window));
    window = QApplication::palette().color(QPalette::Window);
    FormDriver d;
    ShowBothVerdicts(d);
    for (const ColouredLabel& coloured : Coloured) {
        QLabel* label = d.label(coloured.Name);
        const QColor text = label->palette().color(QPalette::WindowText);
        QCOMPARE(label->palette().color(QPalette::Window), window);
        if (coloured.Page >= 0)
            d.clickTab(coloured.Page);
        const QColor drawn = DrawnBackground(d, label);
        const QString fault = ReadableShadeFault(text, coloured.Pure, {window, drawn});
        const QString what = QStringLiteral("%1 in %2 on the window %3, drawn on %4: %5")
                                 .arg(QLatin1String(coloured.Name), text.name(), window.name(), drawn.name(), fault);
        QVERIFY2(fault.isEmpty(), qPrintable(what));
    }
}

void DarkPaletteTest::coloursFollowAPaletteChange()
{
    FormDriver d;
    ShowBothVerdicts(d);
    const QColor dark(0x35, 0x35, 0x35);
    for (const QColor& window : {dark, QColor(0xef, 0xef, 0xef), dark}) {
        QApplication::setPalette(Themed(window));
        d.settle();
        for (const ColouredLabel& coloured : Coloured) {
            const QColor text = d.labelColour(coloured.Name);
            const QString fault = ReadableShadeFault(text, coloured.Pure, {window});
            const QString what = QStringLiteral("%1 in %2 on %3: %4").arg(QLatin1String(coloured.Name), text.name(), window.name(), fault);
            QVERIFY2(fault.isEmpty(), qPrintable(what));
        }
    }
    // A verdict written on the dark palette is readable at once.
    d.clickTab(0);
    d.click("Option1");
    d.click("Command1");
    QCOMPARE(d.label("Label38")->text(), QStringLiteral("强度足够!"));
    QVERIFY(Contrast(d.labelColour("Label38"), dark) >= 4.5);
}

void DarkPaletteTest::resultsReadOnEveryPalette_data()
{
    verdictsReadOnEveryPalette_data();
}

// Every field that shows a result, in the state its page gives it: the
// estimated diameter in the disabled outer diameter, the table's allowable
// stresses in their disabled fields, the shear stress a taper key does not
// have in its disabled field, the other results in enabled read-only ones.
// Text and background are the colours of the field's palette in its state
// and the background as drawn.
void DarkPaletteTest::resultsReadOnEveryPalette()
{
    struct Shown {
        int Page;
        const char* Clicks;  // before Command1, separated by blanks
        const char* Field;
        bool Enabled;
    };
    static const Shown shown[] = {
        {2, "", ShaftField("OuterDiameter"), false},          {2, "Option24", ShaftField("WorkingStress"), true},  {2, "Option24", ShaftField("OuterDiameter"), true},
        {0, "", SplineField("CrushStress"), true},           {0, "", SplineField("UserAllowCrush"), false},          {1, "", KeyField("CrushStress"), true},
        {1, "", KeyField("ShearStress"), true},           {1, "", KeyField("UserAllowCrush"), false},          {1, "", KeyField("UserAllowShear"), false},
        {1, "Option11", KeyField("ShearStress"), false},  {1, "Option11", KeyField("UserAllowShear"), false},
    };
    QFETCH(QColor, window);
    QApplication::setPalette(Themed(window));
    FormDriver d;
    for (const Shown& each : shown) {
        d.clickTab(each.Page);
        d.prepare(QString::fromLatin1(each.Clicks).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        d.click("Command1");
        QVERIFY(d.takeBoxes().isEmpty());
        QLineEdit* field = d.field(each.Field);
        QVERIFY2(!field->text().isEmpty(), each.Field);
        QCOMPARE(field->isEnabled(), each.Enabled);
        const QPalette::ColorGroup group = each.Enabled ? QPalette::Active : QPalette::Disabled;
        const QColor text = field->palette().color(group, QPalette::Text);
        const QColor base = field->palette().color(group, QPalette::Base);
        const QColor drawn = DrawnBackground(d, field);
        const QString what = QStringLiteral("%1 (%2) in %3: %4 : 1 on its base %5, %6 : 1 on %7 as drawn")
                                 .arg(QLatin1String(each.Field), field->text(), text.name())
                                 .arg(Contrast(text, base), 0, 'f', 2)
                                 .arg(base.name())
                                 .arg(Contrast(text, drawn), 0, 'f', 2)
                                 .arg(drawn.name());
        QVERIFY2(Contrast(text, base) >= 4.5 && Contrast(text, drawn) >= 4.5, qPrintable(what));
    }
}

KESTROVA_WINDOW_TEST_MAIN(DarkPaletteTest)
#include "tst_darkpalette.moc"
