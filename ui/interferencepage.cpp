#include "interferencepage.h"

#include "fieldedit.h"
#include "messages.h"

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

// The fields in columns: the load and the geometry with the hub's
// material, then the shaft's material, friction, roughness and heating.
constexpr int RowsPerColumn = 9;
constexpr int NarrowFieldWidth = 56;

}  // namespace

InterferencePage::InterferencePage(QWidget* parent) : CheckPage("FrameInterference", parent)
{
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(buildChoices());
    inputs->addWidget(buildParameters());
    auto* results = new QVBoxLayout;
    results->addWidget(buildResults());
    QBoxLayout* page = LayOutPage(this, inputs, results);
    page->addStretch();
    setParts(page);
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
    const QList<FieldEdit*>& edits = fields();
    QGridLayout* grid = nullptr;
    for (qsizetype i = 0; i < edits.size(); ++i) {
        if (i % RowsPerColumn == 0) {
            grid = new QGridLayout;
            grid->setVerticalSpacing(2);
            grid->setHorizontalSpacing(4);
            columns->addLayout(grid);
        }
        AddDescribedRow(grid, static_cast<int>(i % RowsPerColumn), edits[i],
                        InterferenceDescription.Fields[static_cast<std::size_t>(i)]);
        // Two columns of fields within the window's width.
        edits[i]->setFixedWidth(NarrowFieldWidth);
    }
    return group;
}

QGroupBox* InterferencePage::buildResults()
{
    QGroupBox* group = MakeGroup("FrameIfResults", QStringLiteral("计算结果"));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(4);
    QList<QLineEdit*> results;  // in keyboard order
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
        results << result;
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
    results << suitable;
    QLabel* verdict = AddVerdictRow(grid, 4, "IfVerdictCaption", "IfVerdict");
    // The fit's verdict is longer than a field and its unit: it takes the
    // column before the sheet button too, so that a run never widens the
    // window.
    grid->removeWidget(verdict);
    grid->addWidget(verdict, 4, 1, 1, 3);
    keepResultControls(results, verdict, AddSheetButton(grid, 4, "InterferenceSheet"));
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
    resultField(5)->setAccessibleName(spoken + QLatin1Char(' ') + m_assemblyUnit->text());
}

QList<QWidget*> InterferencePage::inputStops() const
{
    QList<QWidget*> order(m_assemblyOptions.begin(), m_assemblyOptions.end());
    for (QRadioButton* option : m_fitOptions)
        order << option;
    for (FieldEdit* edit : fields())
        order << edit;
    return order;
}

QList<QWidget*> InterferencePage::resultStops() const
{
    return {resultFields().begin(), resultFields().end()};
}

void InterferencePage::gatherChoices(InterferenceInput& in) const
{
    in.Assembly = static_cast<InterferenceAssembly>(SelectedOption(m_assemblyOptions));
    in.FitIndex = static_cast<std::int16_t>(SelectedOption(m_fitOptions));
}

void InterferencePage::showResult(const InterferenceInput& input, const InterferenceResult& result)
{
    if (!InterferenceCalculation::Computed(result)) {
        const char* member = result.Outcome == InterferenceOutcome::HubNotAroundFit    ? "HubDiameter"
                             : result.Outcome == InterferenceOutcome::BoreNotInsideFit ? "ShaftBore"
                                                                                        : "FitDiameter";
        WarnAndFocus(field(member), QString::fromStdString(InterferenceRefusal(result.Outcome)));
        return;
    }
    WriteResult(resultField(0), ResultText(result.LeastPressure));
    WriteResult(resultField(1), ResultText(result.LeastInterference));
    WriteResult(resultField(2), ResultText(result.GreatestPressure));
    WriteResult(resultField(3), ResultText(result.GreatestInterference));
    WriteResult(resultField(4), QStringLiteral("%1 / %2").arg(result.Fit.Least).arg(result.Fit.Greatest));
    const bool pressIn = input.Assembly == InterferenceAssembly::PressIn;
    WriteResult(resultField(5), ResultText(pressIn ? result.PressForce : result.ShrinkTemperature));
    const std::string suitable = SuitableFitNames(result);
    WriteResult(resultField(6), suitable.empty() ? QStringLiteral("无") : QString::fromStdString(suitable));
    // The verdict's colour, and the fit's words for it.
    showVerdict(result.Verdict);
    const QString conclusion = QString::fromUtf8(InterferenceConclusion(result.Verdict));
    verdictLabel()->setText(conclusion);
    verdictLabel()->setAccessibleName(QStringLiteral("结论：") + conclusion);
}

}  // namespace kestrova
