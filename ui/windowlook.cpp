#include "windowlook.h"

#include <QLabel>
#include <QPalette>
#include <QStringList>

// The images are compiled into this static library; a program linking it must
// register them explicitly, and the macro only works outside a namespace.
static void RegisterImages()
{
    Q_INIT_RESOURCE(kestrova);
}

namespace kestrova {

QIcon WindowIcon()
{
    RegisterImages();
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/kestrova-%1.png").arg(size), QSize(size, size));
    return icon;
}

QFont WindowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(10.5);
    return font;
}

void StyleBanner(QLabel* banner)
{
    QFont font;
    font.setFamilies({QStringLiteral("YouYuan"), QStringLiteral("幼圆"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Noto Serif CJK SC")});
    font.setPointSizeF(14.25);
    banner->setFont(font);
    QPalette palette = banner->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    banner->setPalette(palette);
}

}  // namespace kestrova
