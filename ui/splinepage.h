#pragma once

#include "core/spline.h"
#include "sheetrun.h"

#include <QList>
#include <QWidget>

#include <optional>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrova {

class FieldEdit;
struct FormState;

// Page 0, the spline joint check. Its options set the spline selectors of the
// form state and switch between the involute and the rectangular fields, or
// between the table's allowable stress and the user's own.
class SplinePage : public QWidget {
    Q_OBJECT
public:
    explicit SplinePage(FormState& state, QWidget* parent = nullptr);

    // The page's branch of the calculation dispatch: gathers the input from
    // the fields, runs the check and shows its result or its warning.
    // Throws CalcError, which ends the program.
    void RunCheck();

    FieldEdit* firstField() const { return m_text1; }
    // Keyboard order of the page's inputs, the load coefficient field apart.
    QList<QWidget*> tabOrder() const;
    QLineEdit* resultField() const { return m_text17; }
    FieldEdit* loadFactorField() const { return m_text28; }
    QPushButton* sheetButton() const { return m_sheetButton; }
    // The sheet of the last computed run; none before the first.
    std::optional<Sheet> sheet() const;

private:
    QGroupBox* buildFormGroup();
    QGroupBox* buildConnectionGroup();
    QGroupBox* buildHeatGroup();
    QGroupBox* buildUseGroup();
    QGroupBox* buildParameters();
    QHBoxLayout* buildAllowableRow();
    QGroupBox* buildResults();

    void Option1_Click();
    void Option2_Click();
    void Check1_Click();

    SplineInput gatherInput() const;
    InputTexts typedTexts() const;
    void showResult(const SplineResult& result);

    FormState& m_state;
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QList<QRadioButton*> m_selectionOptions;
    QGroupBox* m_frame3 = nullptr;
    QGroupBox* m_frame4 = nullptr;
    QGroupBox* m_frame5 = nullptr;
    FieldEdit* m_text1 = nullptr;
    FieldEdit* m_text2 = nullptr;
    FieldEdit* m_text3 = nullptr;
    FieldEdit* m_text4 = nullptr;
    FieldEdit* m_text5 = nullptr;
    FieldEdit* m_text6 = nullptr;
    FieldEdit* m_text15 = nullptr;
    FieldEdit* m_text28 = nullptr;
    QCheckBox* m_check1 = nullptr;
    FieldEdit* m_text7 = nullptr;
    QLineEdit* m_text17 = nullptr;
    QLabel* m_label38 = nullptr;
    QPushButton* m_sheetButton = nullptr;
    std::optional<ComputedRun<SplineInput, SplineResult>> m_lastRun;
};

}  // namespace kestrova
