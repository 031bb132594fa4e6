#pragma once

#include "checkpage.h"
#include "calculations/shaft/shaftdescription.h"
#include "calculations/shaft/shaftsheet.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QGridLayout;
class QVBoxLayout;

namespace kestrova {

struct FormState;

struct ShaftCalculation {
    using Input = ShaftInput;
    using Result = ShaftResult;
    static constexpr const CalculationDescription& Description = ShaftDescription;
    static constexpr const auto& Targets = ShaftTargets;
    static constexpr auto Calculate = RunShaftCalc;
    static constexpr auto MakeSheet = ShaftSheet;
    // An estimate or a check; a section refused for its geometry only warns.
    static bool Computed(const ShaftResult& result)
    {
        return result.Outcome == ShaftOutcome::DiameterEstimated || result.Outcome == ShaftOutcome::StressComputed;
    }
};

// Page 2, the shaft diameter estimate and working-stress check. Its options
// choose the job, the strength basis, the section and the stress-variation
// factor Alpha of the form state, and enable or lock the fields they use.
class ShaftPage : public CheckPage<ShaftCalculation> {
    Q_OBJECT
public:
    explicit ShaftPage(FormState& state, QWidget* parent = nullptr);

    QList<QWidget*> inputStops() const override;
    QList<QWidget*> resultStops() const override;

    bool estimateChosen() const;

signals:
    // The job options choose the caption of the window's calculation button.
    void commandCaptionChosen(const QString& caption);

private:
    QGroupBox* buildJobGroup();
    QGroupBox* buildLoads();
    QGroupBox* buildVariationGroup();
    QGroupBox* buildGeometry();
    QGridLayout* buildAllowables();
    QVBoxLayout* buildHandbookChoice();
    void showHandbookLine();
    QGroupBox* buildResults();

    void gatherChoices(ShaftInput& in) const override;
    void showResult(const ShaftInput& input, const ShaftResult& result) override;

    FormState& m_state;
    QList<QRadioButton*> m_jobOptions;
    QList<QRadioButton*> m_variationOptions;
    QList<QRadioButton*> m_sectionOptions;
    QList<QRadioButton*> m_basisOptions;
    QList<QRadioButton*> m_loadOptions;
    QList<QRadioButton*> m_estimateByOptions;
    QCheckBox* m_checkHandbook = nullptr;
    QLabel* m_handbookRange = nullptr;
    QList<QRadioButton*> m_materialOptions;
    QLineEdit* m_workingStress = nullptr;
};

}  // namespace kestrova
