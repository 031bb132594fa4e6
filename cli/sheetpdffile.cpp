#include "sheetpdffile.h"

#include "files/userfiles.h"
#include "report/sheetsummary.h"

#include <QDir>
#include <QFile>

namespace kestrova::cli {

namespace {

char ProgramName[] = "kestrova-calc";
char* Arguments[] = {ProgramName, nullptr};
int ArgumentCount = 1;

}  // namespace

SheetPdfFile::OffscreenPlatform::OffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without XDG_RUNTIME_DIR (cron, su, a container) Qt warns on standard
    // error and makes /tmp/runtime-USER for good; a folder of the run's own,
    // only it may enter, removed when the PDF is done, instead.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        RuntimeFolder.emplace(QDir::tempPath() + QStringLiteral("/kestrova-calc-XXXXXX"));
        if (RuntimeFolder->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(RuntimeFolder->path()));
    }
}

SheetPdfFile::OffscreenPlatform::~OffscreenPlatform()
{
    if (RuntimeFolder && RuntimeFolder->isValid())
        qunsetenv("XDG_RUNTIME_DIR");
}

SheetPdfFile::SheetPdfFile(OutputFile& file, const std::string& title, const std::set<char32_t>& characters)
    : m_file(file), m_application(ArgumentCount, Arguments),
      // A batch opens with its summary page, which is also its subject.
      m_pdf(file, QString::fromStdString(title), SummaryTitle(), characters)
{
}

bool SheetPdfFile::finish()
{
    return m_pdf.finish() && !m_file.failure();
}

}  // namespace kestrova::cli
