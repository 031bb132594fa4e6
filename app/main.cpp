#include "ui/formjian.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The name of the installed desktop entry, so that the desktop shows the
    // running window with the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kestrova.Kestrova"));
    kestrova::FormJian window;
    window.show();
    return app.exec();
}
