#pragma once

// A file dialog that leaves the user's settings as they were: Qt's
// QFileDialog reads QtProject's settings as it is made and writes them when
// it is destroyed, so both happen with the settings put aside
// (QtSettingsAside). Every file dialog of the program is made here.

#include <QFileDialog>

#include <memory>

class QString;
class QWidget;

namespace kestrova {

struct QuietFileDialogEnd {
    void operator()(QFileDialog* dialog) const;
};

using QuietFileDialog = std::unique_ptr<QFileDialog, QuietFileDialogEnd>;

QuietFileDialog MakeQuietFileDialog(QWidget* parent, const QString& caption);

}  // namespace kestrova
