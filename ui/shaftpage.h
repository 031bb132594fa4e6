#pragma once

#include "core/shaft.h"
#include "sheetrun.h"

#include <QList>
#include <QWidget>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGridLayout;

namespace kestrova {

class FieldEdit;
struct FormState;

// Page 2, the shaft diameter estimate and working-stress check. Its options
// choose the job, the strength basis, the section and the stress-variation
// factor Alpha of the form state, and enable or lock the fields they use.
class ShaftPage : public QWidget {
    Q_OBJECT
public:
    explicit ShaftPage(FormState& state, QWidget* parent = nullptr);

    // The page's branch of the calculation dispatch. Throws CalcError.
    void RunCalc();

    bool estimateChosen() const;
    FieldEdit* firstField() const { return m_text21; }
    QList<QWidget*> tabOrder() const;
    QLineEdit* resultField() const { return m_text26; }
    QPushButton* sheetButton() const { return m_sheetButton; }
    // The sheet of the last estimate or check; none before the first.
    std::optional<Sheet> sheet() const;

signals:
    // The job options set the Check/Estimate button's caption.
    void commandCaptionChosen(const QString& caption);

private:
    QGroupBox* buildJobGroup();
    QGroupBox* buildLoads();
    QGroupBox* buildVariationGroup();
    QGroupBox* buildGeometry();
    QGridLayout* buildAllowables();
    QGroupBox* buildResults();

    void Option23_Click();
    void Option24_Click();
    void Option27_Click();

    ShaftInput gatherInput() const;
    InputTexts typedTexts() const;
    void showResult(const ShaftResult& result);

    FormState& m_state;
    QRadioButton* m_option23 = nullptr;
    QRadioButton* m_option24 = nullptr;
    QList<QRadioButton*> m_variationOptions;
    QRadioButton* m_option25 = nullptr;
    QRadioButton* m_option26 = nullptr;
    QRadioButton* m_option27 = nullptr;
    QRadioButton* m_option28 = nullptr;
    QGroupBox* m_frame16 = nullptr;
    FieldEdit* m_text21 = nullptr;
    FieldEdit* m_text22 = nullptr;
    FieldEdit* m_text24 = nullptr;
    FieldEdit* m_text23 = nullptr;
    FieldEdit* m_text27 = nullptr;
    FieldEdit* m_text25 = nullptr;
    QLineEdit* m_text26 = nullptr;
    QLabel* m_label56 = nullptr;
    QPushButton* m_sheetButton = nullptr;
    std::optional<ComputedRun<ShaftInput, ShaftResult>> m_lastRun;
};

}  // namespace kestrova
