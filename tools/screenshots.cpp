// Renders each page of the window to a PNG, without a display:
//   QT_QPA_PLATFORM=offscreen kestrova_screenshots OUTPUT_DIR
#include "ui/formjian.h"
#include "ui/sstab.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir output(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    kestrova::FormJian window;
    window.setEndProcess([](int) {});
    window.show();
    auto* tabs = window.findChild<kestrova::SSTab*>(QStringLiteral("SSTab1"));
    const char* names[] = {"page-spline.png", "page-key.png", "page-shaft.png"};
    for (int page = 0; page < 3; ++page) {
        tabs->setPageIndex(page);
        QApplication::processEvents();
        const QString path = output.filePath(QString::fromLatin1(names[page]));
        if (!window.grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
