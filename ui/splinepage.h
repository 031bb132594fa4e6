#pragma once

#include "checkpage.h"
#include "calculations/spline/splinedescription.h"
#include "calculations/spline/splinesheet.h"

#include <QList>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kestrova {

struct FormState;

struct SplineCalculation {
    using Input = SplineInput;
    using Result = SplineResult;
    static constexpr const CalculationDescription& Description = SplineDescription;
    static constexpr const auto& Targets = SplineTargets;
    static constexpr auto Calculate = RunSplineCheck;
    static constexpr auto MakeSheet = SplineSheet;
    static bool Computed(const SplineResult& result) { return result.Outcome == SplineOutcome::Computed; }
};

// Page 0, the spline joint check. Its options set the spline selectors of the
// form state and switch between the involute and the rectangular fields, or
// between the table's allowable stress and the user's own.
class SplinePage : public CheckPage<SplineCalculation> {
    Q_OBJECT
public:
    explicit SplinePage(FormState& state, QWidget* parent = nullptr);

    // The load coefficient field apart: it comes last of all.
    QList<QWidget*> inputStops() const override;
    QList<QWidget*> resultStops() const override;
    QList<QWidget*> lateStops() const override;

private:
    QGroupBox* buildFormGroup();
    QGroupBox* buildParameters();
    QHBoxLayout* buildAllowableRow();
    QHBoxLayout* buildHandbookRow();
    void showHandbookLine();

    void gatherChoices(SplineInput& in) const override;
    void showResult(const SplineInput& input, const SplineResult& result) override;

    FormState& m_state;
    QList<QRadioButton*> m_formOptions;
    QList<QRadioButton*> m_selectionOptions;  // in keyboard order
    QCheckBox* m_userAllowable = nullptr;
    QCheckBox* m_checkHandbook = nullptr;
    QLabel* m_handbookRange = nullptr;
    QLineEdit* m_crushStress = nullptr;
};

}  // namespace kestrova
