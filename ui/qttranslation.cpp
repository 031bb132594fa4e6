#include "qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kestrova {

void InstallQtTranslation()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Only qtbase: the program uses nothing of Qt's other modules. The file is
    // mapped, not read, so this costs next to nothing at start.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace kestrova
