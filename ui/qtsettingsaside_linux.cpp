#include "qtsettingsaside.h"

#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace kestrova {

namespace {

// The folder of the user's own settings files, as Qt finds it.
QString UserSettingsFolder()
{
    return QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QtProject")).fileName())
        .absolutePath();
}

// Here the native format is the INI format; both are pointed elsewhere.
void PointUserSettingsAt(const QString& folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

}  // namespace

struct QtSettingsAside::Place {
    QString UserFolder = UserSettingsFolder();
    QTemporaryDir Private;
};

QtSettingsAside::QtSettingsAside() : m_place(std::make_unique<Place>())
{
    // Without a private folder the settings go nowhere rather than home.
    PointUserSettingsAt(m_place->Private.isValid() ? m_place->Private.path()
                                                   : QStringLiteral("/nonexistent/kestrova-settings"));
}

QtSettingsAside::~QtSettingsAside()
{
    PointUserSettingsAt(m_place->UserFolder);
}

}  // namespace kestrova
