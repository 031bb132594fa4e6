#include "standardkeydialog.h"

#include "adoptedpart.h"
#include "pageio.h"
#include "proposaldialog.h"

#include "calculations/key/keydescription.h"
#include "calculations/key/keyproposalsheet.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>

namespace kestrova {

namespace {

using standards::FlatKeyEnds;
using standards::KeyProposal;
using standards::KeyProposalInput;
using standards::KeyProposalOutcome;

// Whether the hub length or its margin cannot be read; empty when both can.
QString UnreadableHub(const QString& hub, const QString& margin)
{
    if (!hub.isEmpty() && !IsNumericField(hub))
        return QStringLiteral("轮毂长度不是数字。");
    if (!IsNumericField(margin))
        return QStringLiteral("键长比轮毂短的余量不是数字。");
    return {};
}

class StandardKeyDialog : public ProposalDialog<KeyProposal, KeyDescription> {
public:
    static constexpr ProposalLook Look{"StandardKey", "StandardKeyDesignation", "选用标准键", "标准键", "采用",
                                       560, 220, "请先输入扭矩和轴的直径。"};
    // The page's inputs as the proposal takes them; the hub length and the
    // key's ends are chosen in the dialog.
    using PageInput = KeyProposalInput;

    static std::optional<KeyProposalInput> ReadPage(QWidget* page);
    static void Apply(QWidget* page, const KeyProposal& proposal);

    StandardKeyDialog(QWidget* page, const KeyProposalInput& pageInput, QWidget* parent);

private:
    void showProposal() override;

    KeyProposalInput m_input;
    QRadioButton* m_endsA = nullptr;
    QRadioButton* m_endsB = nullptr;
    QLineEdit* m_hubLength = nullptr;
    QLineEdit* m_hubMargin = nullptr;
};

// The page's inputs, or nothing when torque or diameter is not a number yet.
std::optional<KeyProposalInput> StandardKeyDialog::ReadPage(QWidget* page)
{
    const QLineEdit* torque = PageField(page, "Torque");
    const QLineEdit* diameter = PageField(page, "ShaftDiameter");
    if (!torque || !diameter || !IsNumericField(torque->text()) || !IsNumericField(diameter->text()))
        return std::nullopt;
    KeyProposalInput in;
    in.Torque = FieldSingle(torque);
    in.ShaftDiameter = FieldSingle(diameter);
    in.Form = static_cast<KeyForm>(PageSelector(page, "Form"));
    in.UserAllowables = PageSelector(page, "UserAllowables") == 1;
    if (in.UserAllowables) {
        const QLineEdit* crush = PageField(page, "UserAllowCrush");
        const QLineEdit* shear = PageField(page, "UserAllowShear");
        if (!IsNumericField(crush->text()) || !IsNumericField(shear->text()))
            return std::nullopt;
        in.UserAllowCrush = FieldSingle(crush);
        in.UserAllowShear = FieldSingle(shear);
    }
    in.KeyConnIndex = PageSelector(page, "KeyConnIndex");
    in.KeyLoadIndex = PageSelector(page, "KeyLoadIndex");
    return in;
}

void StandardKeyDialog::Apply(QWidget* page, const KeyProposal& proposal)
{
    const KeyInput& chosen = proposal.ChosenInput;
    QList<QLineEdit*> filled;
    for (const auto& [member, value] : {std::pair{"KeyWidth", chosen.KeyWidth}, std::pair{"WorkingHeight", chosen.WorkingHeight},
                                        std::pair{"WorkingLength", chosen.WorkingLength}}) {
        QLineEdit* field = PageField(page, member);
        field->setText(PlainText(value));
        filled << field;
    }
    ShowAdoptedPart(page, QString::fromStdString(proposal.Designation), proposal.StandardPart, filled);
    PressCheckButton(page);
}

StandardKeyDialog::StandardKeyDialog(QWidget*, const KeyProposalInput& pageInput, QWidget* parent)
    : ProposalDialog(Look, parent), m_input(pageInput)
{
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

    designation()->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layOut(form);

    // Every change of the ends switches one option on and another off: the
    // proposal follows the one switched on, so it runs once per change.
    for (QRadioButton* each : {m_endsA, m_endsB, endsC})
        connect(each, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                propose();
        });
    connect(m_hubLength, &QLineEdit::textChanged, this, [this] { propose(); });
    connect(m_hubMargin, &QLineEdit::textChanged, this, [this] { propose(); });
    propose();
}

void StandardKeyDialog::showProposal()
{
    m_input.Ends = m_endsA->isChecked() ? FlatKeyEnds::A : m_endsB->isChecked() ? FlatKeyEnds::B : FlatKeyEnds::C;
    const QString none = QStringLiteral("无可选用的标准键");
    const QString hub = m_hubLength->text().trimmed();
    const QString unreadable = UnreadableHub(hub, m_hubMargin->text().trimmed());
    m_input.HubLength = hub.isEmpty() || !unreadable.isEmpty() ? 0 : FieldSingle(m_hubLength);
    m_input.HubMargin = unreadable.isEmpty() ? FieldSingle(m_hubMargin) : standards::DefaultHubMargin;
    if (unreadable.isEmpty() && m_input.HubMargin < 0) {
        showRefusal(none, QStringLiteral("键长比轮毂短的余量不能是负数。"));
        return;
    }
    if (!unreadable.isEmpty()) {
        showRefusal(none, unreadable);
        return;
    }
    KeyProposal proposal = standards::ProposeFlatKey(m_input);
    const bool proposed = proposal.Outcome == KeyProposalOutcome::Proposed;
    const QString designation = proposed ? QString::fromStdString(proposal.Designation) : none;
    Sheet sheet = standards::KeyProposalSheet(m_input, proposal);
    showProposed(designation, std::move(sheet), proposed ? std::optional(std::move(proposal)) : std::nullopt);
}

}  // namespace

QPushButton* MakeStandardKeyButton(QWidget* keyPage)
{
    return MakeProposalButton<StandardKeyDialog>(keyPage);
}

}  // namespace kestrova
