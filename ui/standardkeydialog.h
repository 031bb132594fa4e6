#pragma once

// The standard flat key for the shaft of the key page. The dialog reads the
// page's fields by their names, shows the proposed key with its reasoning,
// and on 采用 writes the key's width and working height and length into the
// page and runs the page's check through the window's check button, so the
// check is exactly the one the user would start. 取消 changes nothing.

#include "core/sheet.h"
#include "calculations/key/keyproposal.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kestrova {

class StandardKeyDialog : public QDialog {
    Q_OBJECT
public:
    // The page's inputs as the proposal takes them; the hub length and the
    // key's ends are chosen in the dialog.
    StandardKeyDialog(const standards::KeyProposalInput& pageInput, QWidget* parent = nullptr);

    const standards::KeyProposal& proposal() const { return m_proposal; }
    // The sheet of the proposal shown; none while the hub length is not a number.
    const std::optional<Sheet>& proposalSheet() const { return m_sheet; }

private:
    void propose();
    // The proposal for the dialog's choices; throws the error that stops it.
    void showProposal();
    void showUnreadable(const QString& reason);

    standards::KeyProposalInput m_input;
    standards::KeyProposal m_proposal;
    std::optional<Sheet> m_sheet;
    QRadioButton* m_endsA = nullptr;
    QRadioButton* m_endsB = nullptr;
    QLineEdit* m_hubLength = nullptr;
    QLineEdit* m_hubMargin = nullptr;
    QLabel* m_designation = nullptr;
    QPlainTextEdit* m_reasoning = nullptr;
    QPushButton* m_accept = nullptr;
};

// The 选用标准键(&S)… button's action on the key page: reads the page, runs
// the dialog, and applies the key the user accepts.
void OfferStandardKey(QWidget* keyPage);

// The key page's 选用标准键(&S)… button, connected to OfferStandardKey.
QPushButton* MakeStandardKeyButton(QWidget* keyPage);

}  // namespace kestrova
