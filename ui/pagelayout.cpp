#include "pagelayout.h"

#include "pageio.h"
#include "resultfield.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kestrova {

QGroupBox* MakeGroup(const char* name, const QString& title)
{
    auto* group = new QGroupBox(title);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

QLabel* MakeLabel(const char* name, const QString& text)
{
    auto* label = new QLabel(text);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

void AddFieldRow(QGridLayout* grid, int row, QLabel* caption, QWidget* field, QLabel* unit)
{
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    if (unit)
        grid->addWidget(unit, row, 2);
    caption->setBuddy(field);
    field->setFixedWidth(FieldWidth);
    QString spoken = caption->text();
    if (unit)
        spoken += QLatin1Char(' ') + unit->text();
    field->setAccessibleName(spoken);
}

QLineEdit* MakeResultField(const char* name)
{
    return new ResultField(QString::fromLatin1(name));
}

QLabel* AddVerdictRow(QGridLayout* grid, int row, const char* captionName, const char* verdictName)
{
    QLabel* verdict = MakeLabel(verdictName, QString());
    ShowNoVerdict(verdict);
    grid->addWidget(MakeLabel(captionName, QStringLiteral("结论:")), row, 0);
    grid->addWidget(verdict, row, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    return verdict;
}

QBoxLayout* LayOutPage(QWidget* page, QVBoxLayout* inputs, QVBoxLayout* results)
{
    auto* layout = new QBoxLayout(QBoxLayout::TopToBottom, page);
    layout->addLayout(inputs);
    layout->addLayout(results);
    return layout;
}

void SetResultsBeside(QBoxLayout* pageLayout, bool beside)
{
    const auto direction = beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (pageLayout->direction() == direction)
        return;
    pageLayout->setDirection(direction);
    // Beside, each part stands at the top of its column, at its own height,
    // whatever the taller column or page asks of the page's height.
    for (int part = 0; part < 2; ++part) {
        auto* column = qobject_cast<QVBoxLayout*>(pageLayout->itemAt(part)->layout());
        if (!column)
            continue;
        if (beside) {
            column->addStretch();
        } else if (QLayoutItem* last = column->itemAt(column->count() - 1); last && last->spacerItem()) {
            column->removeItem(last);
            delete last;
        }
    }
}

}  // namespace kestrova
