#include "interferencepage.h"

#include "describedcontrols.h"
#include "fieldedit.h"
#include "messages.h"
#include "pagelayout.h"
#include "pageio.h"

#include "calculations/interference/interferencedescription.h"
#include "calculations/interference/interferencesheet.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace kestrova {

namespace {

const ChoiceDescription& Choice(const char* member)
{
    return *InterferenceDescription.choiceOfMember(member);
}

// The fields in columns: the load and the geometry with the hub's
// material, then the shaft's material, friction, roughness and heating.
constexpr int RowsPerColumn = 9;
constexpr int NarrowFieldWidth = 56;

}  // namespace

InterferencePage::InterferencePage(QWidget* parent) : CalculationPage(parent)
{
    setObjectName(QStringLiteral("FrameInterference"));
    for (const FieldDescription& described : InterferenceDescription.Fields)
        m_fields << MakeField(described);

    auto* page = new QVBoxLayout(this);
    page->addWidget(buildChoices());
    page->addWidget(buildParameters());
    page->addWidget(buildResults());
    page->addStretch();
    RunSteps(this, InterferenceDescription.Start);
    showAssembly();
}

QWidget* InterferencePage::buildChoices()
{
    auto* box = new QWidget;
    auto* row = new QVBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    const ChoiceDescription& assembly = Choice("Assembly");
    row->addWidget(MakeChoiceGroup(assembly, Qt::Horizontal, m_assemblyOptions));
    RunStepsOnSelect(this, assembly, m_assemblyOptions);
    for (QRadioButton* option : m_assemblyOptions)
        OnSelect(option, this, [this] { showAssembly(); });
    // The fits in rows of four, the preferred ones first.
    const ChoiceDescription& fit = Choice("FitIndex");
    auto* fits = MakeGroup(fit.Control, QString::fromUtf8(fit.Caption));
    auto* grid = new QGridLayout(fits);
    grid->setVerticalSpacing(2);
    m_fitOptions = MakeChoiceOptions(fit);
    for (qsizetype i = 0; i < m_fitOptions.size(); ++i)
        grid->addWidget(m_fitOptions[i], static_cast<int>(i / 4), static_cast<int>(i % 4));
    fits->setToolTip(QStringLiteral("第一行前三个为 GB/T 1801 的优先配合"));
    row->addWidget(fits);
    return box;
}

QGroupBox* InterferencePage::buildParameters()
{
    QGroupBox* group = MakeGroup("FrameIfParameters", QStringLiteral("参数"));
    auto* columns = new QHBoxLayout(group);
    QGridLayout* grid = nullptr;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (i % RowsPerColumn == 0) {
            grid = new QGridLayout;
            grid->setVerticalSpacing(2);
            grid->setHorizontalSpacing(4);
            columns->addLayout(grid);
        }
        AddDescribedRow(grid, static_cast<int>(i % RowsPerColumn), m_fields[i],
                        InterferenceDescription.Fields[static_cast<std::size_t>(i)]);
        // Two columns of fields within the window's width.
        m_fields[i]->setFixedWidth(NarrowFieldWidth);
    }
    return group;
}

QGroupBox* InterferencePage::buildResults()
{
    QGroupBox* group = MakeGroup("FrameIfResults", QStringLiteral("计算结果"));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(4);
    // Symbols as captions, the quantities' names spoken.
    const auto add = [&](int row, int column, const char* name, const QString& caption, const QString& spoken,
                         const QString& unit) {
        QLineEdit* result = MakeResultField(name);
        result->setFixedWidth(NarrowFieldWidth + 22);
        auto* label = MakeLabel(nullptr, caption);
        auto* unitLabel = MakeLabel(nullptr, unit);
        label->setToolTip(spoken);
        grid->addWidget(label, row, column);
        grid->addWidget(result, row, column + 1);
        grid->addWidget(unitLabel, row, column + 2);
        result->setAccessibleName(spoken + QLatin1Char(' ') + unit);
        m_results << result;
        return std::pair{label, unitLabel};
    };
    add(0, 0, "IfLeastPressure", QStringLiteral("pfmin"), QStringLiteral("最小结合压力"), QStringLiteral("MPa"));
    add(1, 0, "IfLeastInterference", QStringLiteral("δbmin"), QStringLiteral("最小过盈量"), QStringLiteral("µm"));
    add(0, 3, "IfGreatestPressure", QStringLiteral("pfmax"), QStringLiteral("最大结合压力"), QStringLiteral("MPa"));
    add(1, 3, "IfGreatestInterference", QStringLiteral("δemax"), QStringLiteral("最大有效过盈量"),
        QStringLiteral("µm"));
    add(2, 0, "IfFitLimits", QStringLiteral("Ymin/Ymax"), QStringLiteral("所选配合的最小和最大过盈"),
        QStringLiteral("µm"));
    std::tie(m_assemblyCaption, m_assemblyUnit) = add(2, 3, "IfAssemblyResult", QString(), QString(), QString());
    QLineEdit* suitable = MakeResultField("IfSuitableFits");
    suitable->setAccessibleName(QStringLiteral("满足要求的配合"));
    grid->addWidget(MakeLabel(nullptr, QStringLiteral("可选配合")), 3, 0);
    grid->addWidget(suitable, 3, 1, 1, 5);
    m_results << suitable;
    m_verdict = AddVerdictRow(grid, 4, "IfVerdictCaption", "IfVerdict");
    m_sheetButton = AddSheetButton(grid, 4, "InterferenceSheet");
    return group;
}

// The result a press-in fit ends with is its force, a shrink fit's the heating temperature.
void InterferencePage::showAssembly()
{
    const bool pressIn = SelectedOption(m_assemblyOptions) == 0;
    const QString spoken = pressIn ? QStringLiteral("最大压入力") : QStringLiteral("加热温度");
    m_assemblyCaption->setText(pressIn ? QStringLiteral("Fxi") : QStringLiteral("t"));
    m_assemblyCaption->setToolTip(spoken);
    m_assemblyUnit->setText(pressIn ? QStringLiteral("N") : QStringLiteral("°C"));
    m_results[5]->setAccessibleName(spoken + QLatin1Char(' ') + m_assemblyUnit->text());
}

FieldEdit* InterferencePage::field(const char* member) const
{
    return FieldOfMember(m_fields, InterferenceDescription, member);
}

QList<QWidget*> InterferencePage::inputStops() const
{
    QList<QWidget*> order(m_assemblyOptions.begin(), m_assemblyOptions.end());
    for (QRadioButton* option : m_fitOptions)
        order << option;
    for (FieldEdit* edit : m_fields)
        order << edit;
    return order;
}

QList<QWidget*> InterferencePage::resultStops() const
{
    return {m_results.begin(), m_results.end()};
}

InterferenceInput InterferencePage::gatherInput() const
{
    InterferenceInput in;
    GatherFields(this, InterferenceDescription, InterferenceTargets, in);
    in.Assembly = static_cast<InterferenceAssembly>(SelectedOption(m_assemblyOptions));
    in.FitIndex = static_cast<std::int16_t>(SelectedOption(m_fitOptions));
    return in;
}

void InterferencePage::run()
{
    const InterferenceInput input = gatherInput();
    const InputTexts typed = DescribedTypedTexts(this, InterferenceDescription);
    const InterferenceResult result = RunInterferenceCheck(input);
    if (result.Outcome != InterferenceOutcome::Computed) {
        const char* member = result.Outcome == InterferenceOutcome::HubNotAroundFit    ? "HubDiameter"
                             : result.Outcome == InterferenceOutcome::BoreNotInsideFit ? "ShaftBore"
                                                                                        : "FitDiameter";
        WarnAndFocus(field(member), QString::fromStdString(InterferenceRefusal(result.Outcome)));
        return;
    }
    showResult(result);
    m_lastRun = {input, result, typed, {}};
    m_sheetButton->setEnabled(true);
    emit computed();
}

void InterferencePage::showResult(const InterferenceResult& result)
{
    WriteResult(m_results[0], ResultText(result.LeastPressure));
    WriteResult(m_results[1], ResultText(result.LeastInterference));
    WriteResult(m_results[2], ResultText(result.GreatestPressure));
    WriteResult(m_results[3], ResultText(result.GreatestInterference));
    WriteResult(m_results[4], QStringLiteral("%1 / %2").arg(result.Fit.Least).arg(result.Fit.Greatest));
    const bool pressIn = SelectedOption(m_assemblyOptions) == 0;
    WriteResult(m_results[5], ResultText(pressIn ? result.PressForce : result.ShrinkTemperature));
    const std::string suitable = SuitableFitNames(result);
    WriteResult(m_results[6], suitable.empty() ? QStringLiteral("无") : QString::fromStdString(suitable));
    // The verdict's colour, and the fit's words for it.
    ShowVerdict(m_verdict, result.Verdict);
    const QString conclusion = QString::fromUtf8(InterferenceConclusion(result.Verdict));
    m_verdict->setText(conclusion);
    m_verdict->setAccessibleName(QStringLiteral("结论：") + conclusion);
}

void InterferencePage::clearResult()
{
    for (QLineEdit* result : m_results)
        result->clear();
    ShowNoVerdict(m_verdict);
    m_lastRun.reset();
    m_sheetButton->setEnabled(false);
}

std::optional<Sheet> InterferencePage::sheet() const
{
    if (!m_lastRun)
        return std::nullopt;
    return InterferenceSheet(m_lastRun->Input, m_lastRun->Result, m_lastRun->Typed);
}

}  // namespace kestrova
