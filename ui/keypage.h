#pragma once

#include "calculationpage.h"
#include "calculations/key/key.h"
#include "sheetrun.h"

#include <QList>

#include <cstdint>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace kestrova {

struct FormState;

// Page 1, the key joint check. Its options keep the two key selectors of the
// form state and enable the fields that the chosen key form uses.
class KeyPage : public CalculationPage {
    Q_OBJECT
public:
    explicit KeyPage(FormState& state, QWidget* parent = nullptr);

    FieldEdit* firstField() const override { return m_fields.front(); }
    void run() override;
    std::optional<Sheet> sheet() const override;
    QPushButton* sheetButton() const override { return m_sheetButton; }
    void clearResult() override;
    QList<QWidget*> inputStops() const override;
    // The read-only results in keyboard order: shear stress, then crushing stress.
    QList<QWidget*> resultStops() const override;

private:
    QGroupBox* buildFormGroup();
    QGroupBox* buildSelectorGroup(const char* member, std::int16_t& selector);
    QGroupBox* buildParameters();
    QVBoxLayout* buildAllowables();
    QGroupBox* buildHandbookChoice();
    void showHandbookLine();
    QGroupBox* buildResults();

    FieldEdit* field(const char* member) const;
    KeyInput gatherInput() const;
    void showResult(const KeyInput& input, const KeyResult& result);

    FormState& m_state;
    QList<FieldEdit*> m_fields;  // in the description's order
    QList<QRadioButton*> m_formOptions;
    QList<QRadioButton*> m_options;  // in keyboard order
    QCheckBox* m_check2 = nullptr;
    QCheckBox* m_checkHandbook = nullptr;
    QList<QRadioButton*> m_hubOptions;
    QLabel* m_handbookRange = nullptr;
    QLineEdit* m_text18 = nullptr;
    QLineEdit* m_text20 = nullptr;
    QLabel* m_label39 = nullptr;
    QPushButton* m_sheetButton = nullptr;
    std::optional<ComputedRun<KeyInput, KeyResult>> m_lastRun;
};

}  // namespace kestrova
