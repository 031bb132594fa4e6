#include "sheetrun.h"

#include "buttoncaption.h"

#include <QGridLayout>
#include <QPushButton>

namespace kestrova {

Sheet WithAdoptedPart(Sheet sheet, const std::string& part)
{
    if (!part.empty())
        sheet.Choices.push_back({"标准件", part});
    return sheet;
}

QPushButton* AddSheetButton(QGridLayout* grid, int row, const char* name)
{
    auto* button = new QPushButton;
    SetButtonCaption(button, QStringLiteral("计算书(&R)…"));
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setEnabled(false);
    // Past the verdict row's stretching column 3 (AddVerdictRow), so that it
    // sits at the right end of the group.
    grid->addWidget(button, row, 4);
    return button;
}

}  // namespace kestrova
