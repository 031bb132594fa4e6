#pragma once

// The standard spline for the spline page. The dialog reads the page's
// torque, working length, load factor, chamfer and allowable stress through
// the page's description, takes the shaft diameter and the form (a
// rectangular series, or involute with a tooth number), and shows the
// proposal with its reasoning: every standard size tried with the page's
// check. 采用 selects the form, writes the sizes into the page and runs the
// check through the window's check button; 取消 changes nothing.

#include "core/sheet.h"
#include "calculations/spline/splineproposal.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kestrova {

class StandardSplineDialog : public QDialog {
    Q_OBJECT
public:
    // The page's check as the proposal takes it, the shaft diameter and tooth
    // number to start from.
    StandardSplineDialog(const SplineInput& pageCheck, const QString& diameter, const QString& teeth,
                         QWidget* parent = nullptr);

    // The check of the accepted proposal; none while nothing passes.
    const std::optional<SplineInput>& chosen() const { return m_chosen; }
    // The sheet of the proposal shown; none while the dialog's figures are not read.
    const std::optional<Sheet>& proposalSheet() const { return m_sheet; }
    // The accepted proposal's designation, with its standard and edition.
    const QString& part() const { return m_part; }

private:
    void propose();
    // The proposal for the dialog's choices; throws the error that stops it.
    void showProposal();
    std::optional<standards::SplineProposalInput> readDialog() const;

    SplineInput m_pageCheck;
    QRadioButton* m_rectangular = nullptr;
    QRadioButton* m_light = nullptr;
    QRadioButton* m_medium = nullptr;
    QLineEdit* m_diameter = nullptr;
    QLineEdit* m_teeth = nullptr;
    QLabel* m_designation = nullptr;
    QPlainTextEdit* m_reasoning = nullptr;
    QPushButton* m_accept = nullptr;
    std::optional<SplineInput> m_chosen;
    std::optional<Sheet> m_sheet;
    QString m_part;
};

void OfferStandardSpline(QWidget* splinePage);

// The spline page's 选用标准花键(&S)… button, connected to OfferStandardSpline.
QPushButton* MakeStandardSplineButton(QWidget* splinePage);

}  // namespace kestrova
