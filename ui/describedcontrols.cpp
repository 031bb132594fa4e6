#include "describedcontrols.h"

#include "fieldedit.h"
#include "pageio.h"
#include "pagelayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <stdexcept>

namespace kestrova {

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

FieldEdit* FieldOf(const QWidget* page, const FieldDescription& field)
{
    auto* edit = page->findChild<FieldEdit*>(QString::fromLatin1(field.Name));
    if (!edit)
        throw std::logic_error("a described field is missing from its page");
    return edit;
}

}  // namespace

FieldEdit* MakeField(const FieldDescription& field)
{
    auto* edit = new FieldEdit(QString::fromLatin1(field.Name), LocaleNumber(field.InitialText));
    if (field.SpokenName)
        edit->setAccessibleName(Utf8(field.SpokenName));
    return edit;
}

FieldEdit* FieldOfMember(const QList<FieldEdit*>& fields, const CalculationDescription& calculation,
                         const char* member)
{
    const FieldDescription* described = calculation.fieldOfMember(member);
    if (!described || fields.size() != static_cast<qsizetype>(calculation.Fields.size()))
        throw std::logic_error("no field of the page feeds this member");
    return fields[described - calculation.Fields.data()];
}

QLineEdit* AddResultRow(QGridLayout* grid, int row, const CalculationDescription& calculation, const char* member)
{
    const ResultDescription* described = calculation.resultOfMember(member);
    if (!described)
        throw std::logic_error("no result field of the page shows this member");
    QLineEdit* field = MakeResultField(described->Name);
    AddFieldRow(grid, row, MakeLabel(described->CaptionLabel, Utf8(described->Caption)), field,
                MakeLabel(described->UnitLabel, Utf8(described->Unit)));
    return field;
}

QLabel* AddDescribedRow(QGridLayout* grid, int row, FieldEdit* field, const FieldDescription& described)
{
    QLabel* caption = described.Caption ? MakeLabel(described.CaptionLabel, Utf8(described.Caption)) : nullptr;
    QLabel* unit = *described.Unit ? MakeLabel(described.UnitLabel, Utf8(described.Unit)) : nullptr;
    if (caption) {
        AddFieldRow(grid, row, caption, field, unit);
    } else {
        grid->addWidget(field, row, 1);
        field->setFixedWidth(FieldWidth);
        if (unit)
            grid->addWidget(unit, row, 2);
    }
    if (described.SpokenName)
        field->setAccessibleName(Utf8(described.SpokenName));
    if (described.Hint) {
        if (caption)
            caption->setToolTip(Utf8(described.Hint));
        field->setAccessibleDescription(Utf8(described.Hint));
    }
    return caption;
}

void AddEveryRunRows(QGridLayout* grid, const QList<FieldEdit*>& fields, const CalculationDescription& calculation)
{
    int row = 0;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const FieldDescription& described = calculation.Fields[static_cast<std::size_t>(i)];
        if (!described.ReadWith)
            AddDescribedRow(grid, row++, fields[i], described);
    }
}

QList<QRadioButton*> MakeChoiceOptions(const ChoiceDescription& choice)
{
    QList<QRadioButton*> options;
    for (std::size_t i = 0; i < choice.Options.size(); ++i) {
        const ChoiceOption& option = choice.Options[i];
        auto* button = new QRadioButton(Utf8(option.Caption));
        button->setObjectName(QString::fromLatin1(option.Name));
        button->setChecked(i == choice.Default);
        options << button;
    }
    return options;
}

QList<QRadioButton*> AddChoiceOptions(QBoxLayout* layout, const ChoiceDescription& choice)
{
    const QList<QRadioButton*> options = MakeChoiceOptions(choice);
    for (QRadioButton* option : options)
        layout->addWidget(option);
    return options;
}

QGroupBox* MakeChoiceGroup(const ChoiceDescription& choice, Qt::Orientation orientation,
                           QList<QRadioButton*>& created)
{
    QGroupBox* group = MakeGroup(choice.Control, Utf8(choice.Caption));
    auto* layout = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight,
                                  group);
    created << AddChoiceOptions(layout, choice);
    return group;
}

QGroupBox* MakeSteppingGroup(QWidget* page, const ChoiceDescription& choice, Qt::Orientation orientation,
                             QList<QRadioButton*>& created)
{
    const qsizetype before = created.size();
    QGroupBox* group = MakeChoiceGroup(choice, orientation, created);
    RunStepsOnSelect(page, choice, created.sliced(before));
    return group;
}

QCheckBox* MakeFlagBox(const ChoiceDescription& flag)
{
    auto* box = new QCheckBox(Utf8(flag.Caption));
    box->setObjectName(QString::fromLatin1(flag.Control));
    box->setChecked(flag.Default == 1);
    return box;
}

void RunStepsOnSelect(QWidget* page, const ChoiceDescription& choice, const QList<QRadioButton*>& options)
{
    for (qsizetype i = 0; i < options.size(); ++i) {
        const ControlSteps steps = choice.Options[static_cast<std::size_t>(i)].Steps;
        if (!steps.empty())
            OnSelect(options[i], page, [page, steps] { RunSteps(page, steps); });
    }
}

void RunStepsOnToggle(QWidget* page, const ChoiceDescription& flag, QCheckBox* box)
{
    QObject::connect(box, &QCheckBox::toggled, page,
                     [page, &flag](bool ticked) { RunSteps(page, flag.Options[ticked ? 1 : 0].Steps); });
}

void RunSteps(QWidget* page, ControlSteps steps)
{
    ForEachStep(steps, [page](const ControlStep& step) {
        const QString name = QString::fromLatin1(step.Control.data(), static_cast<qsizetype>(step.Control.size()));
        auto* control = page->findChild<QWidget*>(name);
        if (!control)
            throw std::logic_error("a control step names no control of its page");
        switch (step.Action) {
        case StepAction::Enable: control->setEnabled(true); break;
        case StepAction::Disable: control->setEnabled(false); break;
        case StepAction::Lock:
        case StepAction::Unlock:
            if (auto* field = qobject_cast<QLineEdit*>(control))
                field->setReadOnly(step.Action == StepAction::Lock);
            break;
        }
    });
}

void KeepSelector(const ChoiceDescription& choice, const QList<QRadioButton*>& options, float& selector)
{
    for (qsizetype i = 0; i < options.size(); ++i)
        StoreOnSelect(options[i], selector, choice.Options[static_cast<std::size_t>(i)].Number);
}

void KeepSelector(const ChoiceDescription& choice, const QList<QRadioButton*>& options, std::int16_t& selector)
{
    const auto whole = [](float number) {
        if (!(number >= -32768.0F && number <= 32767.0F) || static_cast<float>(static_cast<int>(number)) != number)
            throw std::logic_error("not a whole 16-bit selector value");
        return static_cast<std::int16_t>(number);
    };
    for (qsizetype i = 0; i < options.size(); ++i)
        StoreOnSelect(options[i], selector, whole(choice.Options[static_cast<std::size_t>(i)].Number));
}

std::size_t SelectedOption(const QList<QRadioButton*>& options)
{
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return static_cast<std::size_t>(i);
    return static_cast<std::size_t>(options.size());
}

bool FieldIsRead(const QWidget* page, const CalculationDescription& calculation, const FieldDescription& field)
{
    if (!field.ReadWith)
        return true;
    const ChoiceDescription* flag = calculation.choiceOfMember(field.ReadWith);
    const auto* box = flag ? page->findChild<QCheckBox*>(QString::fromLatin1(flag->Control)) : nullptr;
    if (!box)
        throw std::logic_error("a field is read with a flag its page lacks");
    return box->isChecked();
}

void ReadField(const QWidget* page, const FieldDescription& field, float& single)
{
    single = FieldSingle(FieldOf(page, field));
}

void ReadField(const QWidget* page, const FieldDescription& field, std::int16_t& whole)
{
    whole = FieldInt16(FieldOf(page, field));
}

InputTexts DescribedTypedTexts(const QWidget* page, const CalculationDescription& calculation)
{
    InputTexts typed;
    for (const FieldDescription& field : calculation.Fields)
        if (FieldIsRead(page, calculation, field))
            typed.emplace(field.Member, FieldOf(page, field)->text().toStdString());
    return typed;
}

}  // namespace kestrova
