#pragma once

#include "calculationpage.h"
#include "sheetrun.h"

#include "calculations/interference/interference.h"

#include <QList>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kestrova {

// Page 3, the interference fit. The assembly enables the data it uses: the
// roughness for a press-in fit, the heating's for a shrink fit.
class InterferencePage : public CalculationPage {
    Q_OBJECT
public:
    explicit InterferencePage(QWidget* parent = nullptr);

    FieldEdit* firstField() const override { return m_fields.front(); }
    void run() override;
    std::optional<Sheet> sheet() const override;
    QPushButton* sheetButton() const override { return m_sheetButton; }
    void clearResult() override;
    QList<QWidget*> inputStops() const override;
    QList<QWidget*> resultStops() const override;

private:
    QWidget* buildChoices();
    QGroupBox* buildParameters();
    QGroupBox* buildResults();
    void showAssembly();

    FieldEdit* field(const char* member) const;
    InterferenceInput gatherInput() const;
    void showResult(const InterferenceResult& result);

    QList<FieldEdit*> m_fields;  // in the description's order
    QList<QRadioButton*> m_assemblyOptions;
    QList<QRadioButton*> m_fitOptions;
    QList<QLineEdit*> m_results;  // in keyboard order
    QLabel* m_assemblyCaption = nullptr;
    QLabel* m_assemblyUnit = nullptr;
    QLabel* m_verdict = nullptr;
    QPushButton* m_sheetButton = nullptr;
    std::optional<ComputedRun<InterferenceInput, InterferenceResult>> m_lastRun;
};

}  // namespace kestrova
