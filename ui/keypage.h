#pragma once

#include "core/key.h"
#include "sheetrun.h"

#include <QList>
#include <QWidget>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace kestrova {

class FieldEdit;
struct FormState;

// Page 1, the key joint check. Its options keep the two key selectors of the
// form state and enable the fields that the chosen key form uses.
class KeyPage : public QWidget {
    Q_OBJECT
public:
    explicit KeyPage(FormState& state, QWidget* parent = nullptr);

    // The page's branch of the calculation dispatch. Throws CalcError.
    void RunCheck();

    FieldEdit* firstField() const { return m_text14; }
    QList<QWidget*> tabOrder() const;
    // The read-only results in keyboard order: shear stress, then crushing stress.
    QList<QWidget*> resultFields() const;
    QPushButton* sheetButton() const { return m_sheetButton; }
    // The sheet of the last computed run; none before the first.
    std::optional<Sheet> sheet() const;

private:
    QGroupBox* buildFormGroup();
    QGroupBox* buildConnectionGroup();
    QGroupBox* buildLoadGroup();
    QGroupBox* buildParameters();
    QVBoxLayout* buildAllowables();
    QGroupBox* buildResults();

    void Option20_Click();
    void Option11_Click();
    void Option12_Click();
    void Check2_Click();

    KeyInput gatherInput() const;
    InputTexts typedTexts() const;
    void showResult(const KeyResult& result);

    FormState& m_state;
    QList<QRadioButton*> m_options;
    QRadioButton* m_option20 = nullptr;
    QRadioButton* m_option19 = nullptr;
    QRadioButton* m_option11 = nullptr;
    QGroupBox* m_frame10 = nullptr;
    QGroupBox* m_frame11 = nullptr;
    FieldEdit* m_text14 = nullptr;
    FieldEdit* m_text13 = nullptr;
    FieldEdit* m_text12 = nullptr;
    FieldEdit* m_text11 = nullptr;
    FieldEdit* m_text10 = nullptr;
    FieldEdit* m_text9 = nullptr;
    FieldEdit* m_text16 = nullptr;
    QCheckBox* m_check2 = nullptr;
    FieldEdit* m_text8 = nullptr;
    FieldEdit* m_text19 = nullptr;
    QLineEdit* m_text18 = nullptr;
    QLineEdit* m_text20 = nullptr;
    QLabel* m_label39 = nullptr;
    QPushButton* m_sheetButton = nullptr;
    std::optional<ComputedRun<KeyInput, KeyResult>> m_lastRun;
};

}  // namespace kestrova
