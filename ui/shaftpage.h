#pragma once

#include "calculationpage.h"
#include "calculations/shaft/shaft.h"
#include "sheetrun.h"

#include <QList>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QGridLayout;
class QVBoxLayout;

namespace kestrova {

struct FormState;

// Page 2, the shaft diameter estimate and working-stress check. Its options
// choose the job, the strength basis, the section and the stress-variation
// factor Alpha of the form state, and enable or lock the fields they use.
class ShaftPage : public CalculationPage {
    Q_OBJECT
public:
    explicit ShaftPage(FormState& state, QWidget* parent = nullptr);

    FieldEdit* firstField() const override { return m_fields.front(); }
    void run() override;
    // The sheet of the last estimate or check; none before the first.
    std::optional<Sheet> sheet() const override;
    QPushButton* sheetButton() const override { return m_sheetButton; }
    void clearResult() override;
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

    FieldEdit* field(const char* member) const;
    ShaftInput gatherInput() const;
    void showResult(const ShaftInput& input, const ShaftResult& result);

    FormState& m_state;
    QList<FieldEdit*> m_fields;  // in the description's order
    QList<QRadioButton*> m_jobOptions;
    QList<QRadioButton*> m_variationOptions;
    QList<QRadioButton*> m_sectionOptions;
    QList<QRadioButton*> m_basisOptions;
    QList<QRadioButton*> m_loadOptions;
    QList<QRadioButton*> m_estimateByOptions;
    QCheckBox* m_checkHandbook = nullptr;
    QLabel* m_handbookRange = nullptr;
    QList<QRadioButton*> m_materialOptions;
    QLineEdit* m_text26 = nullptr;
    QLabel* m_label56 = nullptr;
    QPushButton* m_sheetButton = nullptr;
    std::optional<ComputedRun<ShaftInput, ShaftResult>> m_lastRun;
};

}  // namespace kestrova
