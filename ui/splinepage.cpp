#include "splinepage.h"

#include "adoptedpart.h"
#include "calculations/spline/splinesheet.h"
#include "describedcontrols.h"
#include "fieldedit.h"
#include "formstate.h"
#include "messages.h"
#include "pagelayout.h"
#include "pageio.h"
#include "readablecolour.h"
#include "standardsplinedialog.h"

#include "calculations/spline/splinedescription.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestrova {

namespace {

const ChoiceDescription& Choice(const char* member)
{
    return *SplineDescription.choiceOfMember(member);
}

}  // namespace

SplinePage::SplinePage(FormState& state, QWidget* parent) : CalculationPage(parent), m_state(state)
{
    setObjectName(QStringLiteral("Frame1"));
    for (const FieldDescription& described : SplineDescription.Fields)
        m_fields << MakeField(described);

    auto* left = new QVBoxLayout;
    left->addWidget(buildFormGroup());
    left->addWidget(buildSelectorGroup("SplineConnIndex", Qt::Vertical, m_state.SplineConnIndex));
    left->addWidget(buildSelectorGroup("SplineHeatIndex", Qt::Vertical, m_state.SplineHeatIndex));
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(buildSelectorGroup("SplineUseIndex", Qt::Horizontal, m_state.SplineUseIndex));
    right->addWidget(buildParameters());
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto* page = new QVBoxLayout(this);
    page->addLayout(columns);
    page->addLayout(buildAllowableRow());
    page->addLayout(buildHandbookRow());
    page->addWidget(buildResults());
    page->addWidget(MakeAdoptedPartLabel());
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
    const FieldDescription& described = *SplineDescription.fieldOfMember("HandbookAllowCrush");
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
    const ChoiceDescription& choice = Choice("Form");
    QGroupBox* frame2 = MakeChoiceGroup(choice, Qt::Vertical, m_formOptions);
    frame2->setToolTip(QStringLiteral("内外花键用抗拉强度不低于600MPa的钢制造!"));
    RunStepsOnSelect(this, choice, m_formOptions);
    m_selectionOptions << m_formOptions;
    return frame2;
}

QGroupBox* SplinePage::buildSelectorGroup(const char* member, Qt::Orientation orientation, std::int16_t& selector)
{
    const ChoiceDescription& choice = Choice(member);
    QList<QRadioButton*> options;
    QGroupBox* group = MakeChoiceGroup(choice, orientation, options);
    KeepSelector(choice, options, selector);
    m_selectionOptions << options;
    return group;
}

QGroupBox* SplinePage::buildParameters()
{
    QGroupBox* frame6 = MakeGroup("Frame6", QStringLiteral("参数"));
    auto* grid = new QGridLayout(frame6);
    AddEveryRunRows(grid, m_fields, SplineDescription);
    // Under the fields, over their column and the units': the caption is
    // wider than a field, and a wider column would widen the fixed window.
    grid->addWidget(MakeStandardSplineButton(this), grid->rowCount(), 1, 1, 2, Qt::AlignLeft);
    return frame6;
}

QHBoxLayout* SplinePage::buildAllowableRow()
{
    const ChoiceDescription& flag = Choice("UserAllowable");
    const FieldDescription& described = *SplineDescription.fieldOfMember("UserAllowCrush");
    m_check1 = MakeFlagBox(flag);
    // Read without the blanks and the "=" that lead the eye to the field.
    m_check1->setAccessibleName(QStringLiteral("输入许用挤压应力 [σp]"));
    RunStepsOnToggle(this, flag, m_check1);

    auto* row = new QHBoxLayout;
    row->addWidget(m_check1);
    row->addWidget(field(described.Member));
    row->addWidget(MakeLabel(described.UnitLabel, QString::fromUtf8(described.Unit)));
    row->addStretch();
    return row;
}

QGroupBox* SplinePage::buildResults()
{
    QGroupBox* frame9 = MakeGroup("Frame9", QStringLiteral("校核结果"));
    auto* grid = new QGridLayout(frame9);
    m_text17 = AddResultRow(grid, 0, SplineDescription, "CrushStress");
    m_label38 = AddVerdictRow(grid, 1, nullptr, "Label38");
    m_sheetButton = AddSheetButton(grid, 1, "SplineSheet");
    return frame9;
}

FieldEdit* SplinePage::field(const char* member) const
{
    return FieldOfMember(m_fields, SplineDescription, member);
}

QList<QWidget*> SplinePage::inputStops() const
{
    QList<QWidget*> order(m_selectionOptions.begin(), m_selectionOptions.end());
    for (FieldEdit* edit : m_fields) {
        if (edit == field("LoadFactor"))
            continue;
        if (edit == field("UserAllowCrush"))
            order << findChild<QWidget*>(QStringLiteral("StandardSpline")) << m_check1;
        if (edit == field("HandbookAllowCrush"))
            order << m_checkHandbook;
        order << edit;
    }
    return order;
}

QList<QWidget*> SplinePage::resultStops() const
{
    return {m_text17};
}

QList<QWidget*> SplinePage::lateStops() const
{
    return {field("LoadFactor")};
}

SplineInput SplinePage::gatherInput() const
{
    // Every field is converted on every run, in the description's order,
    // whichever form is chosen; the allowable stress only when the user gives it.
    SplineInput in;
    GatherFields(this, SplineDescription, SplineTargets, in);
    in.Form = static_cast<SplineForm>(SelectedOption(m_formOptions));
    in.UserAllowable = m_check1->isChecked();
    in.SplineConnIndex = m_state.SplineConnIndex;
    in.SplineUseIndex = m_state.SplineUseIndex;
    in.SplineHeatIndex = m_state.SplineHeatIndex;
    in.HandbookAllowable = m_checkHandbook->isChecked();
    return in;
}

void SplinePage::run()
{
    const SplineInput input = gatherInput();
    const InputTexts typed = DescribedTypedTexts(this, SplineDescription);
    const SplineResult result = RunSplineCheck(input);
    showResult(input, result);
    if (result.Outcome == SplineOutcome::Computed) {
        m_lastRun = {input, result, typed, AdoptedPartOf(this)};
        m_sheetButton->setEnabled(true);
        emit computed();
    }
}

void SplinePage::clearResult()
{
    m_text17->clear();
    ShowNoVerdict(m_label38);
    m_lastRun.reset();
    m_sheetButton->setEnabled(false);
}

std::optional<Sheet> SplinePage::sheet() const
{
    if (!m_lastRun)
        return std::nullopt;
    return WithAdoptedPart(SplineSheet(m_lastRun->Input, m_lastRun->Result, m_lastRun->Typed), m_lastRun->AdoptedPart);
}

void SplinePage::showResult(const SplineInput& input, const SplineResult& result)
{
    switch (result.Outcome) {
    case SplineOutcome::Computed:
        WriteResult(m_text17, ResultText(result.CrushStress));
        if (result.AllowFromTable)
            WriteResult(field("UserAllowCrush"), PlainText(result.AllowCrush));
        ShowVerdict(m_label38, result.Verdict);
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
