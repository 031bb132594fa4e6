#include "sheetrun.h"

#include "buttoncaption.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace kestrova {

InputTexts TypedTexts(std::initializer_list<std::pair<const char*, const QLineEdit*>> fields)
{
    InputTexts typed;
    for (const auto& [member, field] : fields)
        typed.emplace(member, field->text().toStdString());
    return typed;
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
