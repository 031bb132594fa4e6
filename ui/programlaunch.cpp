#include "programlaunch.h"

#include "fonts/ownfonts.h"
#include "fonts/systemfonts.h"
#include "windowlook.h"

#include <QGuiApplication>
#include <QString>

namespace kestrova {

void PrepareProgram()
{
    // The fonts are chosen when the application starts.
    PrepareOwnFonts();
}

void StartProgram()
{
    InstallOwnFonts();
    PreloadFrameImage();
    // The name of the installed desktop entry, so that the desktop shows the
    // running window with the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kestrova.Kestrova"));
}

void AbandonProgram()
{
    // The system's fonts are read on a thread of their own: ending the
    // process while fontconfig builds its lists there cuts them off half-made.
    SystemFontsRead();
}

}  // namespace kestrova
