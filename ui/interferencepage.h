#pragma once

#include "checkpage.h"

#include "calculations/interference/interference.h"
#include "calculations/interference/interferencedescription.h"
#include "calculations/interference/interferencesheet.h"

#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kestrova {

struct InterferenceCalculation {
    using Input = InterferenceInput;
    using Result = InterferenceResult;
    static constexpr const CalculationDescription& Description = InterferenceDescription;
    static constexpr const auto& Targets = InterferenceTargets;
    static constexpr auto Calculate = RunInterferenceCheck;
    static constexpr auto MakeSheet = InterferenceSheet;
    static bool Computed(const InterferenceResult& result) { return result.Outcome == InterferenceOutcome::Computed; }
};

// Page 3, the interference fit. The assembly enables the data it uses: the
// roughness for a press-in fit, the heating's for a shrink fit.
class InterferencePage : public CheckPage<InterferenceCalculation> {
    Q_OBJECT
public:
    explicit InterferencePage(QWidget* parent = nullptr);

    QList<QWidget*> inputStops() const override;
    QList<QWidget*> resultStops() const override;

private:
    QWidget* buildChoices();
    QGroupBox* buildParameters();
    QGroupBox* buildResults();
    void showAssembly();

    void gatherChoices(InterferenceInput& in) const override;
    void showResult(const InterferenceInput& input, const InterferenceResult& result) override;

    QList<QRadioButton*> m_assemblyOptions;
    QList<QRadioButton*> m_fitOptions;
    QLabel* m_assemblyCaption = nullptr;
    QLabel* m_assemblyUnit = nullptr;
};

}  // namespace kestrova
