#include "standardsplinedialog.h"

#include "adoptedpart.h"
#include "buttoncaption.h"
#include "enterkey.h"
#include "messages.h"
#include "pagefields.h"
#include "pageio.h"
#include "proposalreasoning.h"
#include "sessionsheets.h"

#include "core/calcerror.h"
#include "calculations/spline/splinedescription.h"
#include "calculations/spline/splineproposalsheet.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace kestrova {

namespace {

using standards::SplineProposalInput;
using standards::SplineSeries;

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QLineEdit* SplineField(QWidget* page, const char* member)
{
    return DescribedField(page, SplineDescription, member);
}

// The choices are the description's small whole numbers, so the conversion
// cannot leave the range.
std::int16_t Chosen(QWidget* page, const char* member)
{
    return static_cast<std::int16_t>(DescribedChoiceNumber(page, SplineDescription, member));
}

// The page's check without its sizes, or nothing while a number the check
// needs is not a number.
std::optional<SplineInput> ReadPage(QWidget* page)
{
    SplineInput in;
    in.UserAllowable = Chosen(page, "UserAllowable") == 1;
    for (const auto& [member, target] : {std::pair{"Torque", &SplineInput::Torque},
                                         {"WorkingLength", &SplineInput::WorkingLength},
                                         {"LoadFactor", &SplineInput::LoadFactor},
                                         {"Chamfer", &SplineInput::Chamfer},
                                         {"UserAllowCrush", &SplineInput::UserAllowCrush}}) {
        if (target == &SplineInput::UserAllowCrush && !in.UserAllowable)
            continue;
        const QLineEdit* field = SplineField(page, member);
        if (!field || !IsNumericField(field->text()))
            return std::nullopt;
        in.*target = FieldSingle(field);
    }
    in.Form = static_cast<SplineForm>(Chosen(page, "Form"));
    in.SplineConnIndex = Chosen(page, "SplineConnIndex");
    in.SplineUseIndex = Chosen(page, "SplineUseIndex");
    in.SplineHeatIndex = Chosen(page, "SplineHeatIndex");
    return in;
}

QRadioButton* Radio(const char* caption, const char* name)
{
    auto* button = new QRadioButton(QString::fromUtf8(caption));
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

void Apply(QWidget* page, const SplineInput& chosen, const QString& part)
{
    if (QAbstractButton* option = DescribedOption(page, SplineDescription, "Form", static_cast<float>(chosen.Form)))
        option->click();
    QList<QLineEdit*> filled{SplineField(page, "TeethCount")};
    filled.back()->setText(QString::number(chosen.TeethCount));
    if (chosen.Form == SplineForm::Involute) {
        filled << SplineField(page, "Module");
        filled.back()->setText(PlainText(chosen.Module));
    } else {
        filled << SplineField(page, "MajorDiameter") << SplineField(page, "MinorDiameter");
        filled[1]->setText(PlainText(chosen.MajorDiameter));
        filled[2]->setText(PlainText(chosen.MinorDiameter));
    }
    ShowAdoptedPart(page, part, part.toStdString(), filled);
    PressCheckButton(page);
}

}  // namespace

StandardSplineDialog::StandardSplineDialog(const SplineInput& pageCheck, const QString& diameter, const QString& teeth,
                                           QWidget* parent)
    : QDialog(parent), m_pageCheck(pageCheck)
{
    setObjectName(QStringLiteral("StandardSplineDialog"));
    setWindowTitle(QStringLiteral("选用标准花键"));
    m_rectangular = Radio("矩形花键", "StandardSplineRectangular");
    QRadioButton* involute = Radio("渐开线花键", "StandardSplineInvolute");
    (pageCheck.Form == SplineForm::Involute ? involute : m_rectangular)->setChecked(true);
    m_light = Radio("轻系列", "StandardSplineLight");
    m_medium = Radio("中系列", "StandardSplineMedium");
    m_light->setChecked(true);
    // The two groups of options exclude each other only within themselves.
    auto* seriesBox = new QWidget;
    auto* seriesRow = Row({m_light, m_medium});
    seriesRow->setContentsMargins(0, 0, 0, 0);
    seriesBox->setLayout(seriesRow);
    m_diameter = new QLineEdit(diameter);
    m_diameter->setObjectName(QStringLiteral("StandardSplineDiameter"));
    m_teeth = new QLineEdit(teeth);
    m_teeth->setObjectName(QStringLiteral("StandardSplineTeeth"));

    auto* formWidget = new QWidget;
    auto* formRow = Row({m_rectangular, involute});
    formRow->setContentsMargins(0, 0, 0, 0);
    formWidget->setLayout(formRow);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("花键的形式"), formWidget);
    form->addRow(QStringLiteral("矩形花键系列"), seriesBox);
    form->addRow(QStringLiteral("轴径 d (mm)"), m_diameter);
    form->addRow(QStringLiteral("渐开线花键齿数 z"), m_teeth);

    m_designation = new QLabel;
    m_designation->setObjectName(QStringLiteral("StandardSplineDesignation"));
    m_designation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_designation->setWordWrap(true);
    m_reasoning = new QPlainTextEdit;
    m_reasoning->setObjectName(QStringLiteral("StandardSplineReasoning"));
    m_reasoning->setReadOnly(true);
    m_reasoning->setMinimumSize(640, 300);

    auto* buttons = new QDialogButtonBox;
    m_accept = buttons->addButton(QStringLiteral("采用"), QDialogButtonBox::AcceptRole);
    m_accept->setObjectName(QStringLiteral("StandardSplineAccept"));
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("StandardSplineCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ClaimEnter(this, m_accept, FocusedButton::Pressed);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_designation);
    layout->addWidget(m_reasoning);
    layout->addWidget(buttons);

    for (QRadioButton* option : {m_rectangular, m_light})
        connect(option, &QRadioButton::toggled, this, &StandardSplineDialog::propose);
    for (QLineEdit* field : {m_diameter, m_teeth})
        connect(field, &QLineEdit::textChanged, this, &StandardSplineDialog::propose);
    propose();
}

std::optional<SplineProposalInput> StandardSplineDialog::readDialog() const
{
    SplineProposalInput in;
    in.Check = m_pageCheck;
    in.Check.Form = m_rectangular->isChecked() ? SplineForm::Rectangular : SplineForm::Involute;
    in.Series = m_light->isChecked() ? SplineSeries::Light : SplineSeries::Medium;
    if (!IsNumericField(m_diameter->text()))
        return std::nullopt;
    in.ShaftDiameter = FieldSingle(m_diameter);
    if (in.Check.Form == SplineForm::Involute) {
        if (!IsNumericField(m_teeth->text()))
            return std::nullopt;
        const float teeth = FieldSingle(m_teeth);
        if (!(teeth >= 1 && teeth <= 32767 && teeth == std::floor(teeth)))
            return std::nullopt;
        in.Check.TeethCount = static_cast<std::int16_t>(teeth);
    }
    return in;
}

void StandardSplineDialog::propose()
{
    m_chosen.reset();
    m_sheet.reset();
    const bool rectangular = m_rectangular->isChecked();
    m_light->setEnabled(rectangular);
    m_medium->setEnabled(rectangular);
    m_teeth->setEnabled(!rectangular);
    try {
        showProposal();
    } catch (const CalcError& error) {
        // A diameter or tooth number beyond single precision, or a check that
        // overflows on it: the dialog says so and waits for another.
        m_chosen.reset();
        const QString failure = ProposalFailure(QStringLiteral("标准花键"), error);
        m_designation->setText(failure);
        m_reasoning->setPlainText(failure);
    }
    m_accept->setEnabled(m_chosen.has_value());
}

void StandardSplineDialog::showProposal()
{
    const std::optional<SplineProposalInput> in = readDialog();
    if (!in) {
        const QString refusal = QStringLiteral("轴径不是数字，或齿数不是不小于 1 的整数。");
        m_designation->setText(refusal);
        m_reasoning->setPlainText(refusal);
        return;
    }
    const standards::SplineProposal p = standards::ProposeStandardSpline(*in);
    m_designation->setText(Utf8(DescribeSplineProposal(p, *in)));
    m_sheet = standards::SplineProposalSheet(*in, p);
    m_reasoning->setPlainText(ProposalReasoning(*m_sheet));
    if (p.Outcome == standards::SplineProposalOutcome::Proposed) {
        m_chosen = p.ChosenInput;
        m_part = Utf8(p.Designation);
    }
}

void OfferStandardSpline(QWidget* splinePage)
{
    std::optional<SplineInput> check;
    try {
        check = ReadPage(splinePage);
    } catch (const CalcError& error) {
        ShowWarning(splinePage->window(), ProposalFailure(QStringLiteral("标准花键"), error));
        return;
    }
    if (!check) {
        ShowWarning(splinePage->window(), QStringLiteral("请先输入扭矩、工作长度、载荷不均匀系数和倒角。"));
        return;
    }
    const QLineEdit* minor = SplineField(splinePage, "MinorDiameter");
    const QLineEdit* teeth = SplineField(splinePage, "TeethCount");
    StandardSplineDialog dialog(*check, minor->text(), teeth->text(), splinePage->window());
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen())
        return;
    KeepInSession(splinePage, dialog.proposalSheet());
    Apply(splinePage, *dialog.chosen(), dialog.part());
}

QPushButton* MakeStandardSplineButton(QWidget* splinePage)
{
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("StandardSpline"));
    SetButtonCaption(button, QStringLiteral("选用标准花键(&S)…"));
    // Enter stays with the window's check button, whatever has the focus.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, splinePage, [splinePage] { OfferStandardSpline(splinePage); });
    return button;
}

}  // namespace kestrova
