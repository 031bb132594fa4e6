#include "ui/formjian.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kestrova::FormJian window;
    window.show();
    return app.exec();
}
