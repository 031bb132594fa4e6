#include "fonts/ownfonts.h"
#include "ui/formjian.h"
#include "ui/windowlook.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Before the QApplication: the fonts are chosen when it starts.
    kestrova::PrepareOwnFonts();
    QApplication app(argc, argv);
    kestrova::InstallOwnFonts();
    kestrova::PreloadFrameImage();
    // The name of the installed desktop entry, so that the desktop shows the
    // running window with the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kestrova.Kestrova"));
    kestrova::FormJian window;
    window.show();
    return app.exec();
}
