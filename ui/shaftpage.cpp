#include "shaftpage.h"

#include "commandcaptions.h"
#include "fieldedit.h"
#include "formstate.h"
#include "messages.h"
#include "readablecolour.h"
#include "standarddiameterdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

ShaftPage::ShaftPage(FormState& state, QWidget* parent) : CheckPage("Frame14", parent), m_state(state)
{
    auto* loadsAndVariation = new QHBoxLayout;
    loadsAndVariation->addWidget(buildLoads());
    loadsAndVariation->addWidget(buildVariationGroup());

    auto* inputs = new QVBoxLayout;
    inputs->addWidget(buildJobGroup());
    inputs->addLayout(loadsAndVariation);
    inputs->addWidget(buildGeometry());
    inputs->addLayout(buildAllowables());
    auto* results = new QVBoxLayout;
    results->addWidget(buildResults());
    results->addWidget(MakeAdoptedPartLabel());
    QBoxLayout* page = LayOutPage(this, inputs, results);
    page->addStretch();
    setParts(page);
    // The estimated diameter is shown in the outer diameter's field, disabled.
    KeepDisabledTextReadable(field("OuterDiameter"));
    RunSteps(this, ShaftDescription.Start);
    showHandbookLine();
}

QGroupBox* ShaftPage::buildJobGroup()
{
    const ChoiceDescription& choice = Choice("Mode");
    QGroupBox* frame18 = MakeGroup(choice.Control, QString::fromUtf8(choice.Caption));
    // The group has no caption on screen; a reader still names it.
    frame18->setAccessibleName(QStringLiteral("计算内容"));
    auto* options = new QHBoxLayout(frame18);
    m_jobOptions = AddChoiceOptions(options, choice);
    options->addStretch();
    // The caption first, then the job's controls.
    OnSelect(m_jobOptions[0], this, [this] { emit commandCaptionChosen(EstimateCaption); });
    OnSelect(m_jobOptions[1], this, [this] { emit commandCaptionChosen(CheckCaption); });
    RunStepsOnSelect(this, choice, m_jobOptions);
    return frame18;
}

QGroupBox* ShaftPage::buildLoads()
{
    QGroupBox* frame15 = MakeGroup("Frame15", QStringLiteral("参数"));
    auto* grid = new QGridLayout(frame15);
    AddDescribedRow(grid, 0, field("Torque"), Described("Torque"));
    AddDescribedRow(grid, 1, field("BendingMoment"), Described("BendingMoment"));
    // The torque, or the power and speed that give it.
    const ChoiceDescription& load = Choice("Load");
    auto* options = new QHBoxLayout;
    m_loadOptions = AddChoiceOptions(options, load);
    auto* exclusive = new QButtonGroup(frame15);
    for (QRadioButton* option : m_loadOptions)
        exclusive->addButton(option);
    options->addStretch();
    grid->addLayout(options, 2, 0, 1, 3);
    AddDescribedRow(grid, 3, field("Power"), Described("Power"));
    AddDescribedRow(grid, 4, field("Speed"), Described("Speed"));
    RunStepsOnSelect(this, load, m_loadOptions);
    grid->setRowStretch(5, 1);
    return frame15;
}

QGroupBox* ShaftPage::buildVariationGroup()
{
    const ChoiceDescription& choice = Choice("Alpha");
    QGroupBox* frame17 = MakeChoiceGroup(choice, Qt::Vertical, m_variationOptions);
    KeepSelector(choice, m_variationOptions, m_state.Alpha);
    frame17->setToolTip(QStringLiteral("对轴的要求由高到低"));
    m_variationOptions[0]->setToolTip(QStringLiteral("对轴的要求较高"));
    m_variationOptions[1]->setToolTip(QStringLiteral("对轴的要求中等"));
    m_variationOptions[2]->setToolTip(QStringLiteral("对轴的要求较低"));
    m_variationOptions[3]->setToolTip(QStringLiteral("输入 α，如教材的脉动循环 0.6、不变化 0.3"));
    RunStepsOnSelect(this, choice, m_variationOptions);
    frame17->layout()->addWidget(field("TypedAlpha"));
    return frame17;
}

QGroupBox* ShaftPage::buildGeometry()
{
    const ChoiceDescription& choice = Choice("Section");
    QGroupBox* frame16 = MakeGroup(choice.Control, QString::fromUtf8(choice.Caption));
    auto* sections = new QVBoxLayout;
    m_sectionOptions = AddChoiceOptions(sections, choice);
    RunStepsOnSelect(this, choice, m_sectionOptions);

    auto* grid = new QGridLayout;
    AddDescribedRow(grid, 0, field("OuterDiameter"), Described("OuterDiameter"));
    AddDescribedRow(grid, 1, field("InnerDiameter"), Described("InnerDiameter"));

    auto* columns = new QHBoxLayout(frame16);
    columns->addLayout(sections);
    columns->addStretch();
    columns->addLayout(grid);
    return frame16;
}

QGridLayout* ShaftPage::buildAllowables()
{
    // The two options form one group of their own, with each caption serving
    // as the label of the field beside it.
    const ChoiceDescription& choice = Choice("Basis");
    m_basisOptions = MakeChoiceOptions(choice);
    auto* basis = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    const char* const fields[] = {"AllowTorsion", "AllowFatigue"};
    for (int row = 0; row < 2; ++row) {
        basis->addButton(m_basisOptions[row]);
        grid->addWidget(m_basisOptions[row], row, 0);
        AddDescribedRow(grid, row, field(fields[row]), Described(fields[row]));
    }
    // The torsion-only estimate by [τ] or by the coefficient A0.
    const ChoiceDescription& by = Choice("EstimateBy");
    auto* byOptions = new QHBoxLayout;
    m_estimateByOptions = AddChoiceOptions(byOptions, by);
    auto* byGroup = new QButtonGroup(this);
    for (QRadioButton* option : m_estimateByOptions)
        byGroup->addButton(option);
    grid->addLayout(byOptions, 2, 0);
    AddDescribedRow(grid, 2, field("A0"), Described("A0"));
    RunStepsOnSelect(this, by, m_estimateByOptions);
    grid->addLayout(buildHandbookChoice(), 3, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    RunStepsOnSelect(this, choice, m_basisOptions);
    return grid;
}

// A0 from the textbook's table: the box that chooses it, the range of the
// material's line beside it, and the materials two by two under them. The
// value taken stands in the A0 field itself.
QVBoxLayout* ShaftPage::buildHandbookChoice()
{
    const ChoiceDescription& source = Choice("AllowableSource");
    m_checkHandbook = MakeFlagBox(source);
    m_checkHandbook->setAccessibleName(QStringLiteral("A0 来源：按材料查表"));
    RunStepsOnToggle(this, source, m_checkHandbook);
    m_handbookRange = MakeLabel("LabelShaftHandbookRange", QString());
    m_handbookRange->setAccessibleName(QStringLiteral("表中范围"));
    auto* top = new QHBoxLayout;
    top->addWidget(m_checkHandbook);
    top->addWidget(m_handbookRange);
    top->addStretch();

    const ChoiceDescription& material = Choice("ShaftMaterial");
    auto* materials = new QGroupBox;
    materials->setObjectName(QString::fromLatin1(material.Control));
    materials->setAccessibleName(QString::fromUtf8(material.Caption));
    materials->setFlat(true);
    auto* options = new QGridLayout(materials);
    options->setContentsMargins(18, 0, 0, 0);
    options->setVerticalSpacing(0);
    m_materialOptions = MakeChoiceOptions(material);
    for (int i = 0; i < m_materialOptions.size(); ++i) {
        options->addWidget(m_materialOptions[i], i / 2, i % 2);
        connect(m_materialOptions[i], &QRadioButton::toggled, this, &ShaftPage::showHandbookLine);
    }
    connect(m_checkHandbook, &QCheckBox::toggled, this, &ShaftPage::showHandbookLine);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addLayout(top);
    column->addWidget(materials);
    return column;
}

// The range of the material's A0 line, and its upper end, the safe one, as
// the value taken while the table is chosen; a line the sources did not
// settle is said to be missing.
void ShaftPage::showHandbookLine()
{
    ShaftInput conditions;
    conditions.Material = static_cast<standards::ShaftMaterial>(SelectedOption(m_materialOptions));
    const standards::ShaftAllowableRow* line = ShaftHandbookLine(conditions);
    if (line == nullptr) {
        m_handbookRange->setText(QStringLiteral("表中无此行"));
        return;
    }
    m_handbookRange->setText(
        QStringLiteral("表中 A0 %1~%2").arg(PlainText(line->Range.Lowest), PlainText(line->Range.Highest)));
    if (m_checkHandbook->isChecked())
        field("A0")->setText(PlainText(line->Range.Highest));
}

QGroupBox* ShaftPage::buildResults()
{
    QGroupBox* results = makeResultGroup("Frame19", nullptr, "Label56", "ShaftSheet");
    m_workingStress = resultField(0);
    // Over the stretching column and the sheet button's, flush right, no
    // taller than the field beside it: a column of its own would widen the
    // fixed window, a taller row would move the verdict.
    QPushButton* standard = MakeStandardDiameterButton(this);
    standard->setMaximumHeight(m_workingStress->sizeHint().height());
    resultGrid()->addWidget(standard, 0, 3, 1, 2, Qt::AlignRight);
    return results;
}

QList<QWidget*> ShaftPage::inputStops() const
{
    QList<QWidget*> order(m_jobOptions.begin(), m_jobOptions.end());
    order << field("Torque") << field("BendingMoment");
    order << QList<QWidget*>(m_variationOptions.begin(), m_variationOptions.end());
    order << m_sectionOptions[0] << field("OuterDiameter") << m_sectionOptions[1] << field("InnerDiameter");
    order << m_basisOptions[0] << field("AllowTorsion") << m_basisOptions[1] << field("AllowFatigue");
    order << findChild<QWidget*>(QStringLiteral("StandardDiameter"));
    order << m_loadOptions[0] << m_loadOptions[1] << field("Power") << field("Speed");
    order << m_estimateByOptions[0] << m_estimateByOptions[1] << field("A0") << m_checkHandbook;
    order << QList<QWidget*>(m_materialOptions.begin(), m_materialOptions.end()) << field("TypedAlpha");
    return order;
}

QList<QWidget*> ShaftPage::resultStops() const
{
    return {m_workingStress};
}

bool ShaftPage::estimateChosen() const
{
    return static_cast<ShaftMode>(SelectedOption(m_jobOptions)) == ShaftMode::Estimate;
}

void ShaftPage::gatherChoices(ShaftInput& in) const
{
    in.Mode = static_cast<ShaftMode>(SelectedOption(m_jobOptions));
    in.Basis = static_cast<ShaftBasis>(SelectedOption(m_basisOptions));
    in.Section = static_cast<ShaftSection>(SelectedOption(m_sectionOptions));
    in.Alpha = ChosenAlpha(m_state.Alpha, in.TypedAlpha);
    in.Load = static_cast<ShaftLoad>(SelectedOption(m_loadOptions));
    in.EstimateBy = static_cast<ShaftEstimateBy>(SelectedOption(m_estimateByOptions));
    in.A0FromTable = m_checkHandbook->isChecked();
    in.Material = static_cast<standards::ShaftMaterial>(SelectedOption(m_materialOptions));
}

void ShaftPage::showResult(const ShaftInput& input, const ShaftResult& result)
{
    switch (result.Outcome) {
    case ShaftOutcome::DiameterEstimated:
        WriteResult(field("OuterDiameter"), ResultText(result.OuterDiameter));
        break;
    case ShaftOutcome::StressComputed:
        showVerdict(result.Verdict);
        WriteResult(m_workingStress, ResultText(result.WorkingStress));
        break;
    case ShaftOutcome::OuterNotAboveInner:
        WarnAndFocus(field("OuterDiameter"), QStringLiteral("轴的外径不能小于或等于内径!"));
        break;
    case ShaftOutcome::NoHandbookValue:
        WarnAndFocus(field("A0"), QString::fromStdString(ShaftHandbookRefusal(input)));
        break;
    }
    // The torque that power and speed give stands in the torque's locked field.
    if (input.Load == ShaftLoad::PowerAndSpeed && ShaftCalculation::Computed(result))
        WriteResult(field("Torque"), ResultText(result.Torque));
}

}  // namespace kestrova
