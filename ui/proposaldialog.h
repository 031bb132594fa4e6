#pragma once

// The flow every standard-part dialog shares, from the page's button to the
// part in the page: the page's inputs are read, or a warning says which are
// missing; the dialog proposes after every change of its choices and shows
// the proposal's designation and reasoning, or why there is none, or the
// run-time error that stopped it; 采用 keeps the proposal's sheet in the
// session and applies the part to the page, 取消 changes nothing.
// A dialog describes itself by a class derived from ProposalDialog<Chosen,
// the page's calculation>:
//   Look                                  its names and texts (ProposalLook)
//   PageInput                             what it reads of the page
//   std::optional<PageInput> ReadPage(QWidget* page)  nothing while a number is missing; throws CalcError
//   Dialog(QWidget* page, const PageInput&, QWidget* parent)
//   void Apply(QWidget* page, const Chosen&)  the accepted part into the page, and the page's check run
//   void showProposal()                   the proposal for the dialog's choices; throws CalcError

#include "buttoncaption.h"
#include "enterkey.h"
#include "messages.h"
#include "pagefields.h"
#include "proposalreasoning.h"
#include "sessionsheets.h"

#include "core/calcerror.h"
#include "core/sheet.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>
#include <optional>
#include <utility>

namespace kestrova {

// A dialog's names and texts. Its controls are named after Name
// ("StandardKey" → StandardKeyDialog, StandardKeyReasoning, StandardKeyAccept,
// StandardKeyCancel), and so is the page's button that opens it.
struct ProposalLook {
    const char* Name;
    const char* Designation;  // the name of the label that shows the proposal's designation
    const char* Title;        // "选用标准键"; the button's caption is the title with its access key
    const char* Part;         // "标准键", as the failures name it
    const char* Accept;       // the caption of the button that adopts the part
    int ReasoningWidth;
    int ReasoningHeight;
    const char* MissingInput;  // the warning while the page lacks a number the dialog reads
};

template <typename Chosen, const CalculationDescription& Calculation>
class ProposalDialog : public QDialog {
public:
    // The part to apply; none while nothing can be adopted.
    const std::optional<Chosen>& chosen() const { return m_chosen; }
    // The sheet of the proposal shown; none while there is no proposal to reason about.
    const std::optional<Sheet>& proposalSheet() const { return m_sheet; }

protected:
    ProposalDialog(const ProposalLook& look, QWidget* parent) : QDialog(parent), m_part(QString::fromUtf8(look.Part))
    {
        const QString name = QString::fromLatin1(look.Name);
        setObjectName(name + QStringLiteral("Dialog"));
        setWindowTitle(QString::fromUtf8(look.Title));
        m_designation = new QLabel;
        m_designation->setObjectName(QString::fromLatin1(look.Designation));
        m_reasoning = new QPlainTextEdit;
        m_reasoning->setObjectName(name + QStringLiteral("Reasoning"));
        m_reasoning->setReadOnly(true);
        m_reasoning->setMinimumSize(look.ReasoningWidth, look.ReasoningHeight);
        m_buttons = new QDialogButtonBox;
        m_accept = m_buttons->addButton(QString::fromUtf8(look.Accept), QDialogButtonBox::AcceptRole);
        m_accept->setObjectName(name + QStringLiteral("Accept"));
        m_buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)
            ->setObjectName(name + QStringLiteral("Cancel"));
        connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        ClaimEnter(this, m_accept, FocusedButton::Pressed);
    }

    // From the top: the dialog's choices, the proposal, a note where there
    // is one, the buttons.
    void layOut(QLayout* choices, QWidget* note = nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(choices);
        layout->addWidget(m_designation);
        layout->addWidget(m_reasoning);
        if (note != nullptr)
            layout->addWidget(note);
        layout->addWidget(m_buttons);
    }

    QLabel* designation() const { return m_designation; }

    // The page's field and choices by the members they give its calculation.
    static QLineEdit* PageField(QWidget* page, const char* member) { return DescribedField(page, Calculation, member); }
    static float PageChoice(QWidget* page, const char* member) { return DescribedChoiceNumber(page, Calculation, member); }
    // A selector's or an enumeration's choice: the description's own small
    // whole numbers, which the conversion cannot take out of range.
    static std::int16_t PageSelector(QWidget* page, const char* member)
    {
        return static_cast<std::int16_t>(PageChoice(page, member));
    }

    void propose()
    {
        m_chosen.reset();
        m_sheet.reset();
        try {
            showProposal();
        } catch (const CalcError& error) {
            // A number beyond single precision, or a check that overflows on
            // the page's numbers: the dialog says so and waits for another.
            m_chosen.reset();
            showFailure(ProposalFailure(m_part, error));
        }
        m_accept->setEnabled(m_chosen.has_value());
    }

    // A proposal with its sheet; chosen is the part to adopt, none where the
    // proposal found nothing that passes.
    void showProposed(const QString& designation, Sheet sheet, std::optional<Chosen> chosen)
    {
        m_designation->setText(designation);
        m_sheet = std::move(sheet);
        m_reasoning->setPlainText(reasoningOf(*m_sheet));
        m_chosen = std::move(chosen);
    }

    // No proposal for the dialog's choices, and why.
    void showRefusal(const QString& designation, const QString& reason)
    {
        m_designation->setText(designation);
        m_reasoning->setPlainText(reason);
    }

    virtual void showFailure(const QString& failure) { showRefusal(failure, failure); }
    virtual QString reasoningOf(const Sheet& sheet) const { return ProposalReasoning(sheet); }

private:
    virtual void showProposal() = 0;

    QString m_part;
    QLabel* m_designation = nullptr;
    QPlainTextEdit* m_reasoning = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_accept = nullptr;
    std::optional<Chosen> m_chosen;
    std::optional<Sheet> m_sheet;
};

// The page's button's action: reads the page, runs the dialog, and applies
// the part the user accepts.
template <typename Dialog>
void OfferProposal(QWidget* page)
{
    std::optional<typename Dialog::PageInput> input;
    try {
        input = Dialog::ReadPage(page);
    } catch (const CalcError& error) {
        ShowWarning(page->window(), ProposalFailure(QString::fromUtf8(Dialog::Look.Part), error));
        return;
    }
    if (!input) {
        ShowWarning(page->window(), QString::fromUtf8(Dialog::Look.MissingInput));
        return;
    }
    Dialog dialog(page, *input, page->window());
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen())
        return;
    KeepInSession(page, dialog.proposalSheet());
    Dialog::Apply(page, *dialog.chosen());
}

// The page's button that offers the dialog.
template <typename Dialog>
QPushButton* MakeProposalButton(QWidget* page)
{
    auto* button = new QPushButton;
    button->setObjectName(QString::fromLatin1(Dialog::Look.Name));
    SetButtonCaption(button, QString::fromUtf8(Dialog::Look.Title) + QStringLiteral("(&S)…"));
    // Enter stays with the window's check button, whatever has the focus.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, page, [page] { OfferProposal<Dialog>(page); });
    return button;
}

}  // namespace kestrova
