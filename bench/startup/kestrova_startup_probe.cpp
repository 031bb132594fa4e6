// Start-up probe: the real Kestrova window, built and shown as the program
// does, until it has been painted once.
#include "firstpaint.h"

#include "fonts/ownfonts.h"
#include "ui/formjian.h"
#include "ui/windowlook.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    kestrova::PrepareOwnFonts();
    QApplication app(argc, argv);
    kestrova::InstallOwnFonts();
    kestrova::PreloadFrameImage();
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kestrova.Kestrova"));
    kestrova::FormJian window;
    return kestrova::bench::RunUntilFirstPaint(window);
}
