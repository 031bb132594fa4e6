#include "ui/formjian.h"
#include "ui/pagefiles.h"
#include "ui/programlaunch.h"
#include "ui/programoptions.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = kestrova::AnswerInformationOptions(argc, argv))
        return *status;
    kestrova::PrepareProgram();
    QApplication app(argc, argv);
    if (const std::optional<int> status = kestrova::RefuseLeftArguments(QCoreApplication::arguments())) {
        kestrova::AbandonProgram();
        return *status;
    }
    kestrova::StartProgram();
    kestrova::FormJian window;
    window.show();
    if (const QString file = kestrova::FileToOpen(QCoreApplication::arguments()); !file.isEmpty())
        window.files().openFile(file);
    return app.exec();
}
