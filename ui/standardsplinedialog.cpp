#include "standardsplinedialog.h"

#include "adoptedpart.h"
#include "pageio.h"
#include "proposaldialog.h"

#include "calculations/spline/splinedescription.h"
#include "calculations/spline/splineproposalsheet.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace kestrova {

namespace {

using standards::SplineProposal;
using standards::SplineProposalInput;
using standards::SplineSeries;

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

class StandardSplineDialog : public ProposalDialog<SplineProposal, SplineDescription> {
public:
    static constexpr ProposalLook Look{"StandardSpline", "StandardSplineDesignation", "选用标准花键", "标准花键", "采用",
                                       640, 300, "请先输入扭矩、工作长度、载荷不均匀系数和倒角。"};
    // The page's check as the proposal takes it; the shaft diameter and the
    // tooth number to start from are the page's too.
    using PageInput = SplineInput;

    static std::optional<SplineInput> ReadPage(QWidget* page);
    static void Apply(QWidget* page, const SplineProposal& proposal);

    StandardSplineDialog(QWidget* page, const SplineInput& pageCheck, QWidget* parent);

private:
    void showProposal() override;
    std::optional<SplineProposalInput> readDialog() const;

    SplineInput m_pageCheck;
    QRadioButton* m_rectangular = nullptr;
    QRadioButton* m_light = nullptr;
    QRadioButton* m_medium = nullptr;
    QLineEdit* m_diameter = nullptr;
    QLineEdit* m_teeth = nullptr;
};

// The page's check without its sizes, or nothing while a number the check
// needs is not a number.
std::optional<SplineInput> StandardSplineDialog::ReadPage(QWidget* page)
{
    SplineInput in;
    in.UserAllowable = PageSelector(page, "UserAllowable") == 1;
    for (const auto& [member, target] : {std::pair{"Torque", &SplineInput::Torque},
                                         {"WorkingLength", &SplineInput::WorkingLength},
                                         {"LoadFactor", &SplineInput::LoadFactor},
                                         {"Chamfer", &SplineInput::Chamfer},
                                         {"UserAllowCrush", &SplineInput::UserAllowCrush}}) {
        if (target == &SplineInput::UserAllowCrush && !in.UserAllowable)
            continue;
        const QLineEdit* field = PageField(page, member);
        if (!field || !IsNumericField(field->text()))
            return std::nullopt;
        in.*target = FieldSingle(field);
    }
    in.Form = static_cast<SplineForm>(PageSelector(page, "Form"));
    in.SplineConnIndex = PageSelector(page, "SplineConnIndex");
    in.SplineUseIndex = PageSelector(page, "SplineUseIndex");
    in.SplineHeatIndex = PageSelector(page, "SplineHeatIndex");
    return in;
}

void StandardSplineDialog::Apply(QWidget* page, const SplineProposal& proposal)
{
    const SplineInput& chosen = proposal.ChosenInput;
    const QString part = QString::fromStdString(proposal.Designation);
    if (QAbstractButton* option = DescribedOption(page, SplineDescription, "Form", static_cast<float>(chosen.Form)))
        option->click();
    QList<QLineEdit*> filled{PageField(page, "TeethCount")};
    filled.back()->setText(QString::number(chosen.TeethCount));
    if (chosen.Form == SplineForm::Involute) {
        filled << PageField(page, "Module");
        filled.back()->setText(PlainText(chosen.Module));
    } else {
        filled << PageField(page, "MajorDiameter") << PageField(page, "MinorDiameter");
        filled[1]->setText(PlainText(chosen.MajorDiameter));
        filled[2]->setText(PlainText(chosen.MinorDiameter));
    }
    ShowAdoptedPart(page, part, part.toStdString(), filled);
    PressCheckButton(page);
}

// The sizes to start from are the page's own: its minor diameter and tooth number.
StandardSplineDialog::StandardSplineDialog(QWidget* page, const SplineInput& pageCheck, QWidget* parent)
    : ProposalDialog(Look, parent), m_pageCheck(pageCheck)
{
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
    m_diameter = new QLineEdit(PageField(page, "MinorDiameter")->text());
    m_diameter->setObjectName(QStringLiteral("StandardSplineDiameter"));
    m_teeth = new QLineEdit(PageField(page, "TeethCount")->text());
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

    designation()->setTextInteractionFlags(Qt::TextSelectableByMouse);
    designation()->setWordWrap(true);
    layOut(form);

    for (QRadioButton* option : {m_rectangular, m_light})
        connect(option, &QRadioButton::toggled, this, [this] { propose(); });
    for (QLineEdit* field : {m_diameter, m_teeth})
        connect(field, &QLineEdit::textChanged, this, [this] { propose(); });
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

void StandardSplineDialog::showProposal()
{
    const bool rectangular = m_rectangular->isChecked();
    m_light->setEnabled(rectangular);
    m_medium->setEnabled(rectangular);
    m_teeth->setEnabled(!rectangular);
    const std::optional<SplineProposalInput> in = readDialog();
    if (!in) {
        const QString refusal = QStringLiteral("轴径不是数字，或齿数不是不小于 1 的整数。");
        showRefusal(refusal, refusal);
        return;
    }
    SplineProposal proposal = standards::ProposeStandardSpline(*in);
    const bool proposed = proposal.Outcome == standards::SplineProposalOutcome::Proposed;
    const QString designation = QString::fromStdString(DescribeSplineProposal(proposal, *in));
    Sheet sheet = standards::SplineProposalSheet(*in, proposal);
    showProposed(designation, std::move(sheet), proposed ? std::optional(std::move(proposal)) : std::nullopt);
}

}  // namespace

QPushButton* MakeStandardSplineButton(QWidget* splinePage)
{
    return MakeProposalButton<StandardSplineDialog>(splinePage);
}

}  // namespace kestrova
