#include "splinepage.h"

#include "fieldedit.h"
#include "formstate.h"
#include "messages.h"
#include "readablecolour.h"
#include "standardsplinedialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestrova {

SplinePage::SplinePage(FormState& state, QWidget* parent) : CheckPage("Frame1", parent), m_state(state)
{
    auto* left = new QVBoxLayout;
    left->addWidget(buildFormGroup());
    left->addWidget(MakeSelectorGroup(Choice("SplineConnIndex"), Qt::Vertical, m_state.SplineConnIndex, m_selectionOptions));
    left->addWidget(MakeSelectorGroup(Choice("SplineHeatIndex"), Qt::Vertical, m_state.SplineHeatIndex, m_selectionOptions));
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(MakeSelectorGroup(Choice("SplineUseIndex"), Qt::Horizontal, m_state.SplineUseIndex, m_selectionOptions));
    right->addWidget(buildParameters());
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto* inputs = new QVBoxLayout;
    inputs->addLayout(columns);
    auto* results = new QVBoxLayout;
    results->addLayout(buildAllowableRow());
    results->addLayout(buildHandbookRow());
    results->addWidget(makeResultGroup("Frame9", nullptr, "Label38", "SplineSheet"));
    m_crushStress = resultField(0);
    results->addWidget(MakeAdoptedPartLabel());
    setParts(LayOutPage(this, inputs, results));
    // The table's allowable stress is shown in the field while it is disabled.
    KeepDisabledTextReadable(field("UserAllowCrush"));
    RunSteps(this, SplineDescription.Start);
    // The three selections choose the handbook's line as well.
    for (QRadioButton* option : m_selectionOptions)
        connect(option, &QRadioButton::toggled, this, &SplinePage::showHandbookLine);
    showHandbookLine();
}

// One row under the user's own value: the box that takes [σp] from the
// handbook's table, the value taken and the line's range.
QHBoxLayout* SplinePage::buildHandbookRow()
{
    const ChoiceDescription& source = Choice("AllowableSource");
    const FieldDescription& described = Described("HandbookAllowCrush");
    m_checkHandbook = MakeFlagBox(source);
    m_checkHandbook->setAccessibleName(QStringLiteral("许用应力来源：按表查取"));
    RunStepsOnToggle(this, source, m_checkHandbook);
    connect(m_checkHandbook, &QCheckBox::toggled, this, &SplinePage::showHandbookLine);
    FieldEdit* value = field(described.Member);
    value->setAccessibleName(QString::fromUtf8(described.SpokenName));
    m_handbookRange = MakeLabel("LabelSplineHandbookRange", QString());
    m_handbookRange->setAccessibleName(QStringLiteral("表中范围"));

    auto* row = new QHBoxLayout;
    row->addWidget(m_checkHandbook);
    row->addWidget(MakeLabel(described.CaptionLabel, QString::fromUtf8(described.Caption)));
    row->addWidget(value);
    row->addWidget(MakeLabel(described.UnitLabel, QString::fromUtf8(described.Unit)));
    row->addWidget(m_handbookRange);
    row->addStretch();
    return row;
}

// The range of the handbook's line for the chosen selections, and its lower
// end as the value taken while the handbook is chosen.
void SplinePage::showHandbookLine()
{
    SplineInput conditions;
    conditions.SplineConnIndex = m_state.SplineConnIndex;
    conditions.SplineUseIndex = m_state.SplineUseIndex;
    conditions.SplineHeatIndex = m_state.SplineHeatIndex;
    const standards::SplineAllowableRow* line = SplineHandbookLine(conditions);
    if (line == nullptr) {
        m_handbookRange->setText(QStringLiteral("表中无此行"));
        return;
    }
    const QString lowest = PlainText(line->Range.Lowest);
    m_handbookRange->setText(QStringLiteral("表中 %1~%2").arg(lowest, PlainText(line->Range.Highest)));
    if (m_checkHandbook->isChecked())
        field("HandbookAllowCrush")->setText(lowest);
}

QGroupBox* SplinePage::buildFormGroup()
{
    QGroupBox* group = MakeSteppingGroup(this, Choice("Form"), Qt::Vertical, m_formOptions);
    group->setToolTip(QStringLiteral("内外花键用抗拉强度不低于600MPa的钢制造!"));
    m_selectionOptions << m_formOptions;
    return group;
}

QGroupBox* SplinePage::buildParameters()
{
    QGroupBox* parameters = makeParameterGroup("Frame6");
    auto* grid = static_cast<QGridLayout*>(parameters->layout());
    // Under the fields, over their column and the units': the caption is
    // wider than a field, and a wider column would widen the fixed window.
    grid->addWidget(MakeStandardSplineButton(this), grid->rowCount(), 1, 1, 2, Qt::AlignLeft);
    return parameters;
}

QHBoxLayout* SplinePage::buildAllowableRow()
{
    const ChoiceDescription& flag = Choice("UserAllowable");
    const FieldDescription& described = Described("UserAllowCrush");
    m_userAllowable = MakeFlagBox(flag);
    // Read without the blanks and the "=" that lead the eye to the field.
    m_userAllowable->setAccessibleName(QStringLiteral("输入许用挤压应力 [σp]"));
    RunStepsOnToggle(this, flag, m_userAllowable);

    auto* row = new QHBoxLayout;
    row->addWidget(m_userAllowable);
    row->addWidget(field(described.Member));
    row->addWidget(MakeLabel(described.UnitLabel, QString::fromUtf8(described.Unit)));
    row->addStretch();
    return row;
}

QList<QWidget*> SplinePage::inputStops() const
{
    QList<QWidget*> order(m_selectionOptions.begin(), m_selectionOptions.end());
    for (FieldEdit* edit : fields()) {
        if (edit == field("LoadFactor"))
            continue;
        if (edit == field("UserAllowCrush"))
            order << findChild<QWidget*>(QStringLiteral("StandardSpline")) << m_userAllowable;
        if (edit == field("HandbookAllowCrush"))
            order << m_checkHandbook;
        order << edit;
    }
    return order;
}

QList<QWidget*> SplinePage::resultStops() const
{
    return {m_crushStress};
}

QList<QWidget*> SplinePage::lateStops() const
{
    return {field("LoadFactor")};
}

void SplinePage::gatherChoices(SplineInput& in) const
{
    in.Form = static_cast<SplineForm>(SelectedOption(m_formOptions));
    in.UserAllowable = m_userAllowable->isChecked();
    in.SplineConnIndex = m_state.SplineConnIndex;
    in.SplineUseIndex = m_state.SplineUseIndex;
    in.SplineHeatIndex = m_state.SplineHeatIndex;
    in.HandbookAllowable = m_checkHandbook->isChecked();
}

void SplinePage::showResult(const SplineInput& input, const SplineResult& result)
{
    switch (result.Outcome) {
    case SplineOutcome::Computed:
        WriteResult(m_crushStress, ResultText(result.CrushStress));
        if (result.AllowFromTable)
            WriteResult(field("UserAllowCrush"), PlainText(result.AllowCrush));
        showVerdict(result.Verdict);
        break;
    case SplineOutcome::MajorNotAboveMinor:
        WarnAndFocus(field("MajorDiameter"), QStringLiteral("大径不能小于或等于小径!"));
        break;
    case SplineOutcome::ChamferTooLarge:
        WarnAndFocus(field("Chamfer"), QStringLiteral("倒角过大!"));
        break;
    case SplineOutcome::NoHandbookValue:
        WarnAndFocus(field("HandbookAllowCrush"), QString::fromStdString(SplineHandbookRefusal(input)));
        break;
    }
}

}  // namespace kestrova
