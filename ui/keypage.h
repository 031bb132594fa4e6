#pragma once

#include "checkpage.h"
#include "calculations/key/keydescription.h"
#include "calculations/key/keysheet.h"

#include <QList>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace kestrova {

struct FormState;

struct KeyCalculation {
    using Input = KeyInput;
    using Result = KeyResult;
    static constexpr const CalculationDescription& Description = KeyDescription;
    static constexpr const auto& Targets = KeyTargets;
    static constexpr auto Calculate = RunKeyCheck;
    static constexpr auto MakeSheet = KeySheet;
    static bool Computed(const KeyResult& result) { return result.Outcome == KeyOutcome::Computed; }
};

// Page 1, the key joint check. Its options keep the two key selectors of the
// form state and enable the fields that the chosen key form uses.
class KeyPage : public CheckPage<KeyCalculation> {
    Q_OBJECT
public:
    explicit KeyPage(FormState& state, QWidget* parent = nullptr);

    QList<QWidget*> inputStops() const override;
    // The read-only results in keyboard order: shear stress, then crushing stress.
    QList<QWidget*> resultStops() const override;

private:
    QGroupBox* buildFormGroup();
    QVBoxLayout* buildAllowables();
    QGroupBox* buildHandbookChoice();
    void showHandbookLine();
    QGroupBox* buildResults();

    void gatherChoices(KeyInput& in) const override;
    void showResult(const KeyInput& input, const KeyResult& result) override;

    FormState& m_state;
    QList<QRadioButton*> m_formOptions;
    QList<QRadioButton*> m_options;  // in keyboard order
    QCheckBox* m_userAllowables = nullptr;
    QCheckBox* m_checkHandbook = nullptr;
    QList<QRadioButton*> m_hubOptions;
    QLabel* m_handbookRange = nullptr;
    QLineEdit* m_crushStress = nullptr;
    QLineEdit* m_shearStress = nullptr;
};

}  // namespace kestrova
