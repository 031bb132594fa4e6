#pragma once

#include "calculationpage.h"
#include "calculations/spline/spline.h"
#include "sheetrun.h"

#include <QList>

#include <cstdint>
#include <optional>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kestrova {

struct FormState;

// Page 0, the spline joint check. Its options set the spline selectors of the
// form state and switch between the involute and the rectangular fields, or
// between the table's allowable stress and the user's own.
class SplinePage : public CalculationPage {
    Q_OBJECT
public:
    explicit SplinePage(FormState& state, QWidget* parent = nullptr);

    FieldEdit* firstField() const override { return m_fields.front(); }
    void run() override;
    std::optional<Sheet> sheet() const override;
    QPushButton* sheetButton() const override { return m_sheetButton; }
    void clearResult() override;
    // The load coefficient field apart: it comes last of all.
    QList<QWidget*> inputStops() const override;
    QList<QWidget*> resultStops() const override;
    QList<QWidget*> lateStops() const override;

private:
    QGroupBox* buildFormGroup();
    QGroupBox* buildSelectorGroup(const char* member, Qt::Orientation orientation, std::int16_t& selector);
    QGroupBox* buildParameters();
    QHBoxLayout* buildAllowableRow();
    QHBoxLayout* buildHandbookRow();
    void showHandbookLine();
    QGroupBox* buildResults();

    FieldEdit* field(const char* member) const;
    SplineInput gatherInput() const;
    void showResult(const SplineInput& input, const SplineResult& result);

    FormState& m_state;
    QList<FieldEdit*> m_fields;  // in the description's order
    QList<QRadioButton*> m_formOptions;
    QList<QRadioButton*> m_selectionOptions;  // in keyboard order
    QCheckBox* m_check1 = nullptr;
    QCheckBox* m_checkHandbook = nullptr;
    QLabel* m_handbookRange = nullptr;
    QLineEdit* m_text17 = nullptr;
    QLabel* m_label38 = nullptr;
    QPushButton* m_sheetButton = nullptr;
    std::optional<ComputedRun<SplineInput, SplineResult>> m_lastRun;
};

}  // namespace kestrova
