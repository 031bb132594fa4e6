#include "readablecolour.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace kestrova {

namespace {

constexpr double MinimumContrast = 4.5;

// Below this luminance light text reads better than dark text: the contrast
// of white and of black against it is the same.
constexpr double DarkBelow = 0.179;

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

// The channel moved `step` 255ths of the way to `target` (0 or 255).
int Toward(int channel, int target, int step)
{
    return channel + ((target - channel) * step + (target > channel ? 127 : -127)) / 255;
}

// The labels on the tab pages stand on the pages' own background, which
// Fusion, Qt's style on Linux and the one the GNOME and Xfce themes use, paints
// in its tab frame colour: the button colour made lighter, the more the darker
// it is (by a quarter on a dark palette), a quarter less saturated, and 4 %
// lighter again. The text must read there as well as on the window.
QColor FusionPageColour(const QColor& button)
{
    const int grey = qGray(button.rgb());
    QColor colour = button.lighter(100 + std::max(1, (180 - grey) / 6));
    colour.setHsv(colour.hue(), colour.saturation() * 3 / 4, colour.value());
    return colour.lighter(104);
}

// Inside a group box Fusion lays its frame image over the page: a faint
// shadow, about 1 % darker. A darkened shade must read there too.
QColor GroupBoxColour(const QColor& page)
{
    return page.darker(102);
}

// Keeps a label's wanted colour and applies it again when the palette it is
// drawn on changes: a desktop switching to a dark theme while the program runs.
class TextColourKeeper : public QObject {
public:
    explicit TextColourKeeper(QLabel* label) : QObject(label), m_label(label) { label->installEventFilter(this); }

    void setWanted(const QColor& wanted)
    {
        m_wanted = wanted;
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label
            && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange))
            apply();
        return false;
    }

private:
    void apply()
    {
        if (m_applying)
            return;
        m_applying = true;
        QPalette palette = m_label->palette();
        const QColor page = FusionPageColour(palette.color(QPalette::Button));
        palette.setColor(QPalette::WindowText,
                         ReadableColour(m_wanted, palette.color(QPalette::Window), {page, GroupBoxColour(page)}));
        m_label->setPalette(palette);
        m_applying = false;
    }

    QLabel* m_label;
    QColor m_wanted;
    bool m_applying = false;
};

// Keeps the disabled text of a field that shows results readable against
// the disabled field's background, again whenever the palette changes.
class DisabledTextKeeper : public QObject {
public:
    explicit DisabledTextKeeper(QWidget* field) : QObject(field), m_field(field)
    {
        field->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_field
            && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange))
            apply();
        return false;
    }

private:
    void apply()
    {
        if (m_applying)
            return;
        m_applying = true;
        // The disabled text as the field would have it without this: its
        // parent's, or the program's for its class.
        QWidget* parent = m_field->parentWidget();
        const QPalette inherited = parent ? parent->palette() : QApplication::palette(m_field);
        QPalette palette = m_field->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text,
                         ReadableColour(inherited.color(QPalette::Disabled, QPalette::Text),
                                        palette.color(QPalette::Disabled, QPalette::Base)));
        m_field->setPalette(palette);
        m_applying = false;
    }

    QWidget* m_field;
    bool m_applying = false;
};

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColour(const QColor& wanted, const QColor& window, std::initializer_list<QColor> otherBackgrounds)
{
    // Lightened on a dark window, darkened on a light one.
    const int target = Luminance(window) < DarkBelow ? 255 : 0;
    const QColor rgb = wanted.toRgb();
    QColor shade;
    for (int step = 0; step <= 255; ++step) {
        shade = QColor(Toward(rgb.red(), target, step), Toward(rgb.green(), target, step),
                       Toward(rgb.blue(), target, step));
        bool readable = ContrastRatio(shade, window) >= MinimumContrast;
        for (const QColor& background : otherBackgrounds)
            readable = readable && ContrastRatio(shade, background) >= MinimumContrast;
        if (readable)
            break;
    }
    return shade;
}

void SetTextColour(QLabel* label, const QColor& wanted)
{
    auto* keeper = label->findChild<TextColourKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keeper)
        keeper = new TextColourKeeper(label);
    keeper->setWanted(wanted);
}

void KeepDisabledTextReadable(QWidget* field)
{
    // Looked for by its type: findChild would take any child for a class
    // without a meta-object of its own, and a line edit has children.
    for (QObject* child : field->children())
        if (dynamic_cast<DisabledTextKeeper*>(child))
            return;
    new DisabledTextKeeper(field);
}

}  // namespace kestrova
