#include "standardkeydialog.h"

#include "adoptedpart.h"
#include "buttoncaption.h"
#include "enterkey.h"
#include "messages.h"
#include "pagefields.h"
#include "pageio.h"
#include "proposalreasoning.h"
#include "sessionsheets.h"

#include "core/calcerror.h"
#include "calculations/key/keydescription.h"
#include "calculations/key/keyproposalsheet.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace kestrova {

namespace {

using standards::FlatKeyEnds;
using standards::KeyProposalInput;
using standards::KeyProposalOutcome;

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QLineEdit* KeyField(QWidget* page, const char* member)
{
    return DescribedField(page, KeyDescription, member);
}

// The values are the description's own small whole numbers, so the
// conversion cannot leave the range.
std::int16_t Chosen(QWidget* page, const char* member)
{
    return static_cast<std::int16_t>(DescribedChoiceNumber(page, KeyDescription, member));
}

// The page's inputs, or nothing when torque or diameter is not a number yet.
std::optional<KeyProposalInput> ReadPage(QWidget* page)
{
    const QLineEdit* torque = KeyField(page, "Torque");
    const QLineEdit* diameter = KeyField(page, "ShaftDiameter");
    if (!torque || !diameter || !IsNumericField(torque->text()) || !IsNumericField(diameter->text()))
        return std::nullopt;
    KeyProposalInput in;
    in.Torque = FieldSingle(torque);
    in.ShaftDiameter = FieldSingle(diameter);
    in.Form = static_cast<KeyForm>(Chosen(page, "Form"));
    in.UserAllowables = Chosen(page, "UserAllowables") == 1;
    if (in.UserAllowables) {
        const QLineEdit* crush = KeyField(page, "UserAllowCrush");
        const QLineEdit* shear = KeyField(page, "UserAllowShear");
        if (!IsNumericField(crush->text()) || !IsNumericField(shear->text()))
            return std::nullopt;
        in.UserAllowCrush = FieldSingle(crush);
        in.UserAllowShear = FieldSingle(shear);
    }
    in.KeyConnIndex = Chosen(page, "KeyConnIndex");
    in.KeyLoadIndex = Chosen(page, "KeyLoadIndex");
    return in;
}

void Apply(QWidget* page, const standards::KeyProposal& proposal)
{
    const KeyInput& chosen = proposal.ChosenInput;
    QList<QLineEdit*> filled;
    for (const auto& [member, value] : {std::pair{"KeyWidth", chosen.KeyWidth}, std::pair{"WorkingHeight", chosen.WorkingHeight},
                                        std::pair{"WorkingLength", chosen.WorkingLength}}) {
        QLineEdit* field = KeyField(page, member);
        field->setText(PlainText(value));
        filled << field;
    }
    ShowAdoptedPart(page, Utf8(proposal.Designation), proposal.StandardPart, filled);
    PressCheckButton(page);
}

}  // namespace

StandardKeyDialog::StandardKeyDialog(const KeyProposalInput& pageInput, QWidget* parent)
    : QDialog(parent), m_input(pageInput)
{
    setObjectName(QStringLiteral("StandardKeyDialog"));
    setWindowTitle(QStringLiteral("选用标准键"));
    m_endsA = new QRadioButton(QStringLiteral("A 型（圆头）"));
    m_endsA->setObjectName(QStringLiteral("StandardKeyA"));
    m_endsB = new QRadioButton(QStringLiteral("B 型（方头）"));
    m_endsB->setObjectName(QStringLiteral("StandardKeyB"));
    auto* endsC = new QRadioButton(QStringLiteral("C 型（单圆头）"));
    endsC->setObjectName(QStringLiteral("StandardKeyC"));
    m_endsA->setChecked(true);
    auto* ends = new QHBoxLayout;
    ends->addWidget(m_endsA);
    ends->addWidget(m_endsB);
    ends->addWidget(endsC);
    ends->addStretch();

    m_hubLength = new QLineEdit;
    m_hubLength->setObjectName(QStringLiteral("StandardKeyHub"));
    m_hubLength->setPlaceholderText(QStringLiteral("不限"));
    // The textbooks take the key 5 to 10 mm shorter than the hub.
    m_hubMargin = new QLineEdit(PlainText(standards::DefaultHubMargin));
    m_hubMargin->setObjectName(QStringLiteral("StandardKeyHubMargin"));
    auto* endsLabel = new QLabel(QStringLiteral("平键型式"));
    auto* hubLabel = new QLabel(QStringLiteral("轮毂长度 (mm)"));
    hubLabel->setBuddy(m_hubLength);
    auto* marginLabel = new QLabel(QStringLiteral("键长比轮毂短 (mm)"));
    marginLabel->setBuddy(m_hubMargin);
    auto* form = new QFormLayout;
    form->addRow(endsLabel, ends);
    form->addRow(hubLabel, m_hubLength);
    form->addRow(marginLabel, m_hubMargin);
    // The ends and the hub length choose among flat keys only: for the page's
    // other forms they are shown, greyed, beside the message that no table
    // is given for that form.
    const bool flat = m_input.Form == KeyForm::Flat;
    for (QWidget* flatOnly : std::initializer_list<QWidget*>{endsLabel, m_endsA, m_endsB, endsC, hubLabel, m_hubLength, marginLabel, m_hubMargin})
        flatOnly->setEnabled(flat);

    m_designation = new QLabel;
    m_designation->setObjectName(QStringLiteral("StandardKeyDesignation"));
    m_designation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_reasoning = new QPlainTextEdit;
    m_reasoning->setObjectName(QStringLiteral("StandardKeyReasoning"));
    m_reasoning->setReadOnly(true);
    m_reasoning->setMinimumSize(560, 220);

    auto* buttons = new QDialogButtonBox;
    m_accept = buttons->addButton(QStringLiteral("采用"), QDialogButtonBox::AcceptRole);
    m_accept->setObjectName(QStringLiteral("StandardKeyAccept"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("StandardKeyCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ClaimEnter(this, m_accept, FocusedButton::Pressed);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_designation);
    layout->addWidget(m_reasoning);
    layout->addWidget(buttons);

    // Every change of the ends switches one option on and another off: the
    // proposal follows the one switched on, so it runs once per change.
    for (QRadioButton* each : {m_endsA, m_endsB, endsC})
        connect(each, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                propose();
        });
    connect(m_hubLength, &QLineEdit::textChanged, this, &StandardKeyDialog::propose);
    connect(m_hubMargin, &QLineEdit::textChanged, this, &StandardKeyDialog::propose);
    propose();
}

void StandardKeyDialog::propose()
{
    m_input.Ends = m_endsA->isChecked() ? FlatKeyEnds::A : m_endsB->isChecked() ? FlatKeyEnds::B : FlatKeyEnds::C;
    try {
        showProposal();
    } catch (const CalcError& error) {
        // A hub length beyond single precision, or a check that overflows on
        // the page's numbers: the dialog says so and waits for another.
        m_proposal = {};
        m_sheet.reset();
        const QString failure = ProposalFailure(QStringLiteral("标准键"), error);
        m_designation->setText(failure);
        m_reasoning->setPlainText(failure);
        m_accept->setEnabled(false);
    }
}

namespace {

// Why the hub length or its margin cannot be read; empty when both can.
QString UnreadableHub(const QString& hub, const QString& margin)
{
    if (!hub.isEmpty() && !IsNumericField(hub))
        return QStringLiteral("轮毂长度不是数字。");
    if (!IsNumericField(margin))
        return QStringLiteral("键长比轮毂短的余量不是数字。");
    return {};
}

}  // namespace

void StandardKeyDialog::showProposal()
{
    const QString hub = m_hubLength->text().trimmed();
    const QString unreadable = UnreadableHub(hub, m_hubMargin->text().trimmed());
    m_input.HubLength = hub.isEmpty() || !unreadable.isEmpty() ? 0 : FieldSingle(m_hubLength);
    m_input.HubMargin = unreadable.isEmpty() ? FieldSingle(m_hubMargin) : standards::DefaultHubMargin;
    if (unreadable.isEmpty() && m_input.HubMargin < 0) {
        showUnreadable(QStringLiteral("键长比轮毂短的余量不能是负数。"));
        return;
    }
    if (!unreadable.isEmpty()) {
        showUnreadable(unreadable);
        return;
    }
    m_proposal = standards::ProposeFlatKey(m_input);
    const bool proposed = m_proposal.Outcome == KeyProposalOutcome::Proposed;
    m_designation->setText(proposed ? Utf8(m_proposal.Designation) : QStringLiteral("无可选用的标准键"));
    m_sheet = standards::KeyProposalSheet(m_input, m_proposal);
    m_reasoning->setPlainText(ProposalReasoning(*m_sheet));
    m_accept->setEnabled(proposed);
}

void StandardKeyDialog::showUnreadable(const QString& reason)
{
    m_proposal = {};
    m_sheet.reset();
    m_designation->setText(QStringLiteral("无可选用的标准键"));
    m_reasoning->setPlainText(reason);
    m_accept->setEnabled(false);
}

void OfferStandardKey(QWidget* keyPage)
{
    std::optional<KeyProposalInput> input;
    try {
        input = ReadPage(keyPage);
    } catch (const CalcError& error) {
        ShowWarning(keyPage->window(), ProposalFailure(QStringLiteral("标准键"), error));
        return;
    }
    if (!input) {
        ShowWarning(keyPage->window(), QStringLiteral("请先输入扭矩和轴的直径。"));
        return;
    }
    StandardKeyDialog dialog(*input, keyPage->window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    KeepInSession(keyPage, dialog.proposalSheet());
    Apply(keyPage, dialog.proposal());
}

QPushButton* MakeStandardKeyButton(QWidget* keyPage)
{
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("StandardKey"));
    SetButtonCaption(button, QStringLiteral("选用标准键(&S)…"));
    // Enter stays with the window's check button, whatever has the focus.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, keyPage, [keyPage] { OfferStandardKey(keyPage); });
    return button;
}

}  // namespace kestrova
