#include "quietfiledialog.h"

#include "qtsettingsaside.h"

namespace kestrova {

void QuietFileDialogEnd::operator()(QFileDialog* dialog) const
{
    const QtSettingsAside aside;
    delete dialog;
}

QuietFileDialog MakeQuietFileDialog(QWidget* parent, const QString& caption)
{
    const QtSettingsAside aside;
    return QuietFileDialog(new QFileDialog(parent, caption));
}

}  // namespace kestrova
