#include "windowlook.h"

#include "readablecolour.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

#include <initializer_list>

// The images are compiled into this static library; a program linking it must
// register them explicitly, and the macro only works outside a namespace.
static void RegisterImages()
{
    Q_INIT_RESOURCE(kestrova);
}

namespace kestrova {

namespace {

// The first of the families that is installed, or the last one if none is.
//
// The font gets this one family rather than the whole list. Given a list,
// Qt tries its members in turn every time a widget needs the font for
// another script (Han, Latin, digits), and for each member that is not
// installed it asks fontconfig for that family's fallbacks, a sort of every
// installed font. The names are compared with the database's own list of
// families: asking for each name separately (QFontDatabase::hasFamily) would
// run fontconfig's substitution rules once a name.
QString FirstInstalledFamily(std::initializer_list<QString> families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return *std::prev(families.end());
}

QFont ResolvedFont(const QString& family, qreal pointSize)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace

QIcon WindowIcon()
{
    RegisterImages();
    QIcon icon;
    // 64 and 128 px are what 32 and 64 px become on a screen at twice the
    // scale; without them the icon would be enlarged there, and blurred.
    for (const int size : {16, 32, 48, 64, 128}) {
        // The images are PNG, and the reader is told so. Left to find the
        // format itself, it would load every image-format plugin installed
        // (GIF, ICO, JPEG and the libraries behind them) to ask each one
        // whether it can read the file, before using its own PNG reader.
        QImageReader reader(QStringLiteral(":/icons/kestrova-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

QFont WindowFont()
{
    static const QString family = FirstInstalledFamily({QStringLiteral("SimSun"), QStringLiteral("宋体"),
                                                        QStringLiteral("Noto Serif CJK SC"),
                                                        QStringLiteral("Noto Sans CJK SC")});
    return ResolvedFont(family, 10.5);
}

void StyleBanner(QLabel* banner)
{
    static const QString family = FirstInstalledFamily({QStringLiteral("YouYuan"), QStringLiteral("幼圆"),
                                                        QStringLiteral("Noto Sans CJK SC"),
                                                        QStringLiteral("Noto Serif CJK SC")});
    banner->setFont(ResolvedFont(family, 14.25));
    SetTextColour(banner, QColor(0, 0, 255));
}

}  // namespace kestrova
