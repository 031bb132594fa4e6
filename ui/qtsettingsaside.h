#pragma once

// Qt's file dialog keeps its folder, history and view in the user's
// settings, QSettings(UserScope, "QtProject") (on Windows the registry,
// HKCU\Software\QtProject; elsewhere ~/.config/QtProject.conf), when it is
// destroyed, and no option stops it. The program keeps nothing of a user's:
// while a QtSettingsAside lives, those settings go to a private place that
// is removed with it. One file per platform (qtsettingsaside_linux.cpp,
// qtsettingsaside_windows.cpp).
//
//     {
//         const QtSettingsAside aside;
//         dialog.reset();  // the dialog's destructor saves its settings
//     }

#include <memory>

namespace kestrova {

class QtSettingsAside {
public:
    QtSettingsAside();
    ~QtSettingsAside();
    QtSettingsAside(const QtSettingsAside&) = delete;
    QtSettingsAside& operator=(const QtSettingsAside&) = delete;

private:
    struct Place;
    std::unique_ptr<Place> m_place;
};

}  // namespace kestrova
