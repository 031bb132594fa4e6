#include "keypage.h"

#include "fieldedit.h"
#include "formstate.h"
#include "messages.h"
#include "readablecolour.h"
#include "standardkeydialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

KeyPage::KeyPage(FormState& state, QWidget* parent) : CheckPage("Frame7", parent), m_state(state)
{
    auto* left = new QVBoxLayout;
    left->addWidget(buildFormGroup());
    left->addWidget(MakeSelectorGroup(Choice("KeyConnIndex"), Qt::Vertical, m_state.KeyConnIndex, m_options));
    left->addWidget(MakeSelectorGroup(Choice("KeyLoadIndex"), Qt::Vertical, m_state.KeyLoadIndex, m_options));
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(makeParameterGroup("Frame8"));
    right->addLayout(buildAllowables());
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto* inputs = new QVBoxLayout;
    inputs->addLayout(columns);
    auto* results = new QVBoxLayout;
    results->addWidget(buildResults());
    results->addWidget(MakeAdoptedPartLabel());
    setParts(LayOutPage(this, inputs, results));
    // The table's allowable stresses are shown in the fields while they are disabled.
    KeepDisabledTextReadable(field("UserAllowCrush"));
    KeepDisabledTextReadable(field("UserAllowShear"));
    RunSteps(this, KeyDescription.Start);
    // The connection and the load choose the handbook's line as well.
    for (QRadioButton* option : m_options)
        connect(option, &QRadioButton::toggled, this, &KeyPage::showHandbookLine);
    showHandbookLine();
}

QGroupBox* KeyPage::buildFormGroup()
{
    QGroupBox* group = MakeSteppingGroup(this, Choice("Form"), Qt::Vertical, m_formOptions);
    group->setToolTip(QStringLiteral("内外花键用抗拉强度不低于600MPa的钢制造!"));
    m_options << m_formOptions;
    return group;
}

QVBoxLayout* KeyPage::buildAllowables()
{
    const ChoiceDescription& flag = Choice("UserAllowables");
    m_userAllowables = MakeFlagBox(flag);
    RunStepsOnToggle(this, flag, m_userAllowables);
    auto* grid = new QGridLayout;
    QLabel* crushCaption = AddDescribedRow(grid, 0, field("UserAllowCrush"), Described("UserAllowCrush"));
    QLabel* shearCaption = AddDescribedRow(grid, 1, field("UserAllowShear"), Described("UserAllowShear"));
    grid->setColumnStretch(3, 1);
    // The captions are symbols only; a reader says what they stand for.
    crushCaption->setAccessibleName(QStringLiteral("许用挤压应力 [σp]"));
    shearCaption->setAccessibleName(QStringLiteral("许用剪切应力 [τ]"));

    auto* column = new QVBoxLayout;
    column->addWidget(m_userAllowables);
    column->addLayout(grid);
    column->addWidget(buildHandbookChoice());
    return column;
}

// The handbook's [σp] in one compact group: the box that chooses it, the
// hub's material, and the value taken within the line's range.
QGroupBox* KeyPage::buildHandbookChoice()
{
    auto* group = new QGroupBox(QStringLiteral("许用应力来源"));
    group->setObjectName(QStringLiteral("FrameAllowSource"));
    const ChoiceDescription& source = Choice("AllowableSource");
    m_checkHandbook = MakeFlagBox(source);
    m_checkHandbook->setAccessibleName(QStringLiteral("许用应力来源：按材料查表"));
    RunStepsOnToggle(this, source, m_checkHandbook);
    QGroupBox* hub = MakeChoiceGroup(Choice("HubMaterial"), Qt::Horizontal, m_hubOptions);
    hub->setFlat(true);
    auto* grid = new QGridLayout;
    const FieldDescription& value = Described("HandbookAllowCrush");
    AddDescribedRow(grid, 0, field("HandbookAllowCrush"), value);
    m_handbookRange = MakeLabel("LabelHandbookRange", QString());
    m_handbookRange->setAccessibleName(QStringLiteral("表中范围"));
    grid->addWidget(m_handbookRange, 0, 3);
    grid->setColumnStretch(3, 1);
    grid->setHorizontalSpacing(6);
    auto* layout = new QGridLayout(group);
    layout->addWidget(m_checkHandbook, 0, 0);
    layout->addWidget(hub, 0, 1);
    layout->addLayout(grid, 1, 0, 1, 2);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setVerticalSpacing(0);
    for (QRadioButton* option : m_hubOptions)
        connect(option, &QRadioButton::toggled, this, &KeyPage::showHandbookLine);
    connect(m_checkHandbook, &QCheckBox::toggled, this, &KeyPage::showHandbookLine);
    return group;
}

// The range of the handbook's line for the chosen joint, hub and load, and
// its lower end as the value taken while the handbook is chosen; a line the
// sources did not settle is said to be missing.
void KeyPage::showHandbookLine()
{
    KeyInput conditions;
    conditions.KeyConnIndex = m_state.KeyConnIndex;
    conditions.KeyLoadIndex = m_state.KeyLoadIndex;
    conditions.Hub = static_cast<standards::HubMaterial>(SelectedOption(m_hubOptions));
    const standards::KeyAllowableRow* line = KeyHandbookLine(conditions);
    if (line == nullptr) {
        m_handbookRange->setText(QStringLiteral("表中无此行"));
        return;
    }
    const QString lowest = PlainText(line->Range.Lowest);
    m_handbookRange->setText(line->Range.Lowest == line->Range.Highest
                                 ? QStringLiteral("表中 %1").arg(lowest)
                                 : QStringLiteral("表中 %1~%2").arg(lowest, PlainText(line->Range.Highest)));
    if (m_checkHandbook->isChecked())
        field("HandbookAllowCrush")->setText(lowest);
}

QGroupBox* KeyPage::buildResults()
{
    QGroupBox* results = makeResultGroup("Frame13", "Label37", "Label39", "KeySheet");
    m_crushStress = resultField(0);
    m_shearStress = resultField(1);
    // Beside the two stresses, over the stretching column and the sheet
    // button's, flush right: a row or a column of its own would move the
    // page's other controls or widen the fixed window.
    resultGrid()->addWidget(MakeStandardKeyButton(this), 0, 3, 2, 2, Qt::AlignRight | Qt::AlignVCenter);
    return results;
}

QList<QWidget*> KeyPage::inputStops() const
{
    QList<QWidget*> order(m_options.begin(), m_options.end());
    for (FieldEdit* edit : fields()) {
        if (edit == field("UserAllowCrush"))
            order << m_userAllowables;
        if (edit == field("HandbookAllowCrush")) {
            order << m_checkHandbook;
            for (QRadioButton* option : m_hubOptions)
                order << option;
        }
        order << edit;
    }
    order << findChild<QWidget*>(QStringLiteral("StandardKey"));
    return order;
}

QList<QWidget*> KeyPage::resultStops() const
{
    return {m_shearStress, m_crushStress};
}

void KeyPage::gatherChoices(KeyInput& in) const
{
    in.Form = static_cast<KeyForm>(SelectedOption(m_formOptions));
    in.UserAllowables = m_userAllowables->isChecked();
    in.KeyConnIndex = m_state.KeyConnIndex;
    in.KeyLoadIndex = m_state.KeyLoadIndex;
    in.HandbookAllowables = m_checkHandbook->isChecked();
    in.Hub = static_cast<standards::HubMaterial>(SelectedOption(m_hubOptions));
}

void KeyPage::showResult(const KeyInput& input, const KeyResult& result)
{
    if (result.Outcome == KeyOutcome::FaceWidthNotAboveChamfer) {
        WarnAndFocus(field("Chamfer"), QStringLiteral("切向键的工作面宽度不能小于或等于倒角!"));
        return;
    }
    if (result.Outcome == KeyOutcome::NoHandbookValue) {
        WarnAndFocus(field("HandbookAllowCrush"), QString::fromStdString(KeyHandbookRefusal(input)));
        return;
    }
    WriteResult(m_crushStress, ResultText(result.CrushStress));
    WriteResult(m_shearStress, result.ShearApplies ? ResultText(result.ShearStress) : PlainText(result.ShearStress));
    if (result.AllowFromTable) {
        WriteResult(field("UserAllowCrush"), PlainText(result.AllowCrush));
        WriteResult(field("UserAllowShear"), PlainText(result.AllowShear));
    }
    showVerdict(result.Verdict);
}

}  // namespace kestrova
