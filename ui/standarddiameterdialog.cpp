#include "standarddiameterdialog.h"

#include "adoptedpart.h"
#include "pageio.h"
#include "proposaldialog.h"

#include "calculations/shaft/shaftdescription.h"
#include "core/standards/preferrednumbers.h"
#include "calculations/shaft/shaftdiametersheet.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>
#include <utility>

namespace kestrova {

namespace {

using standards::ShaftDiameterDesign;
using standards::ShaftDiameterOutcome;

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// What the estimate divides by, as the page chose it.
QString BasisText(const ShaftInput& in)
{
    if (in.Basis == ShaftBasis::BendingAndTorsion)
        return QStringLiteral("许用疲劳应力 [σ-1] = %1 MPa").arg(PlainText(in.AllowFatigue));
    if (in.EstimateBy == ShaftEstimateBy::AllowableStress)
        return QStringLiteral("许用扭转应力 [τ] = %1 MPa").arg(PlainText(in.AllowTorsion));
    const QString a0 = QStringLiteral("系数 A0 = %1").arg(PlainText(in.A0));
    if (!in.A0FromTable)
        return a0;
    const char* material = ShaftMaterialOptions[static_cast<std::size_t>(in.Material)].Caption;
    return a0 + QStringLiteral("（按材料查表：%1）").arg(QString::fromUtf8(material));
}

// The proposal's sheet as lines of text: the steps, the sizes around the
// estimate, the check, the conclusion and the notes on the allowance and the series.
QString Reasoning(const Sheet& sheet)
{
    QStringList lines;
    for (const SheetStep& step : sheet.Steps) {
        // "T = 1000 × 446": the numbers after the symbol, which the formula names.
        const std::size_t equals = step.WithNumbers.find(" = ");
        const std::string numbers = equals == std::string::npos ? step.WithNumbers : step.WithNumbers.substr(equals + 3);
        lines << Utf8(step.Quantity + "  " + step.Formula + " = " + numbers + " = " + step.Value
                      + (step.Unit.empty() ? "" : " " + step.Unit));
    }
    for (const std::string& line : sheet.Comparisons)
        lines << Utf8(line);
    for (const std::string& line : sheet.Warnings)
        lines << Utf8(line);
    lines << Utf8(sheet.Conclusion);
    for (const std::string& line : sheet.Notes)
        lines << Utf8(line);
    return lines.join(QLatin1Char('\n'));
}

class StandardDiameterDialog : public ProposalDialog<double, ShaftDescription> {
public:
    static constexpr ProposalLook Look{"StandardDiameter", "StandardDiameterResult", "选用标准直径", "标准直径",
                                       "采用并校核", 600, 220, "请先输入扭矩、弯矩和许用应力。"};
    // The loads of the page's estimate.
    using PageInput = ShaftInput;

    static std::optional<ShaftInput> ReadPage(QWidget* page);
    static void Apply(QWidget* page, double diameter);

    StandardDiameterDialog(QWidget*, const ShaftInput& loads, QWidget* parent) : ProposalDialog(Look, parent), m_loads(loads)
    {
        auto* keyways = new QHBoxLayout;
        const char* names[] = {"StandardDiameterNoKeyway", "StandardDiameterOneKeyway", "StandardDiameterTwoKeyways"};
        for (int count = 0; count < 3; ++count) {
            auto* option = new QRadioButton(QString::fromUtf8(standards::KeywaysCaption(count)));
            option->setObjectName(QString::fromLatin1(names[count]));
            m_keyways.addButton(option, count);
            keyways->addWidget(option);
        }
        m_keyways.button(0)->setChecked(true);
        keyways->addStretch();
        m_allowance = new QLineEdit;
        m_allowance->setObjectName(QStringLiteral("StandardDiameterAllowance"));
        m_allowance->setPlaceholderText(QStringLiteral("按所用手册"));
        m_estimate = new QLabel;
        m_estimate->setObjectName(QStringLiteral("StandardDiameterEstimate"));
        auto* basis = new QLabel(BasisText(m_loads));
        basis->setObjectName(QStringLiteral("StandardDiameterBasis"));
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("估算依据"), basis);
        form->addRow(QStringLiteral("估算直径 (mm)"), m_estimate);
        form->addRow(QStringLiteral("键槽"), keyways);
        form->addRow(QStringLiteral("键槽增大量 (%)"), m_allowance);
        auto* note = new QLabel(QStringLiteral("键槽增大量：各手册给出的推荐值互不相同，未经两个来源核对，程序不预设，"
                                               "请按所用手册输入。标准直径取 GB/T 2822-2005 的 R40 系列。"));
        note->setWordWrap(true);
        layOut(form, note);
        connect(&m_keyways, &QButtonGroup::idToggled, this, [this] { propose(); });
        connect(m_allowance, &QLineEdit::textChanged, this, [this] { propose(); });
        propose();
    }

private:
    void showProposal() override
    {
        const int keyways = m_keyways.checkedId();
        m_allowance->setEnabled(keyways > 0);
        const bool typed = IsNumericField(m_allowance->text());
        const double allowance = keyways > 0 && typed ? FieldSingle(m_allowance) : 0.0;
        const ShaftDiameterDesign design = standards::DesignShaftDiameter(m_loads, keyways, allowance);
        if (design.Proposal.Outcome == ShaftDiameterOutcome::NoHandbookValue) {
            // The page's A0 is refused: there is no estimate to round.
            m_estimate->clear();
            showProposed(Utf8(DescribeShaftDiameterDesign(design)), standards::ShaftDiameterSheet(design), std::nullopt);
            return;
        }
        m_estimate->setText(ResultText(design.Estimate.OuterDiameter));
        // Without a usable allowance there is no proposal to reason about.
        QString refusal;
        if (keyways > 0 && !typed)
            refusal = QStringLiteral("请输入键槽增大量。");
        else if (allowance < 0)
            refusal = QStringLiteral("键槽增大量不能小于 0。");
        if (!refusal.isEmpty()) {
            showRefusal(refusal, refusal);
            return;
        }
        const bool proposed = design.Proposal.Outcome == ShaftDiameterOutcome::Proposed;
        showProposed(Utf8(DescribeShaftDiameterDesign(design)), standards::ShaftDiameterSheet(design),
                     proposed ? std::optional(design.Proposal.Standard) : std::nullopt);
    }

    // An allowable stress of 0, or an allowance beyond single precision: the
    // page's own estimate ends the program on it, a proposal need not.
    // Nothing of an earlier proposal stays on show beside the error.
    void showFailure(const QString& failure) override
    {
        m_estimate->clear();
        ProposalDialog::showFailure(failure);
    }

    QString reasoningOf(const Sheet& sheet) const override { return Reasoning(sheet); }

    ShaftInput m_loads;
    QButtonGroup m_keyways;
    QLineEdit* m_allowance = nullptr;
    QLabel* m_estimate = nullptr;
};

// The loads of the page's estimate, or nothing while a number it reads is
// not a number yet.
std::optional<ShaftInput> StandardDiameterDialog::ReadPage(QWidget* page)
{
    ShaftInput in;
    in.Basis = static_cast<ShaftBasis>(PageChoice(page, "Basis"));
    in.Alpha = PageChoice(page, "Alpha");
    if (in.Alpha != in.Alpha) {
        const QLineEdit* typed = PageField(page, "TypedAlpha");
        if (!typed || !IsNumericField(typed->text()))
            return std::nullopt;
        in.Alpha = FieldSingle(typed);
    }
    // The torque the page's power and speed give, not the last one its locked field shows.
    in.Load = static_cast<ShaftLoad>(PageChoice(page, "Load"));
    const bool fromPower = in.Load == ShaftLoad::PowerAndSpeed;
    const bool torsion = in.Basis == ShaftBasis::TorsionOnly;
    for (const char* member : {fromPower ? "Power" : "Torque", fromPower ? "Speed" : "Torque", "BendingMoment",
                               torsion ? "AllowTorsion" : "AllowFatigue"}) {
        const QLineEdit* field = PageField(page, member);
        if (!field || !IsNumericField(field->text()))
            return std::nullopt;
    }
    if (fromPower) {
        in.Power = FieldSingle(PageField(page, "Power"));
        in.Speed = FieldSingle(PageField(page, "Speed"));
    } else {
        in.Torque = FieldSingle(PageField(page, "Torque"));
    }
    in.BendingMoment = FieldSingle(PageField(page, "BendingMoment"));
    (torsion ? in.AllowTorsion : in.AllowFatigue) = FieldSingle(PageField(page, torsion ? "AllowTorsion" : "AllowFatigue"));
    // The page's torsion estimate by A0 (typed, or within the table's line);
    // its [τ] stays for the check of the size.
    in.EstimateBy = static_cast<ShaftEstimateBy>(PageChoice(page, "EstimateBy"));
    in.A0FromTable = PageChoice(page, "AllowableSource") == 1;
    in.Material = static_cast<standards::ShaftMaterial>(PageChoice(page, "ShaftMaterial"));
    if (torsion && in.EstimateBy == ShaftEstimateBy::Coefficient) {
        const QLineEdit* a0 = PageField(page, "A0");
        if (!a0 || !IsNumericField(a0->text()))
            return std::nullopt;
        in.A0 = FieldSingle(a0);
    }
    return in;
}

// The page switched to the check of a solid shaft of the diameter, as the
// user would switch it, and the check run.
void StandardDiameterDialog::Apply(QWidget* page, double diameter)
{
    const std::pair<const char*, float> switches[] = {{"Mode", static_cast<float>(ShaftMode::Check)},
                                                      {"Section", static_cast<float>(ShaftSection::Solid)}};
    for (const auto& [member, number] : switches) {
        if (QAbstractButton* option = DescribedOption(page, ShaftDescription, member, number))
            option->click();
    }
    // An R40 size up to 1000 mm is exact to the hundredth in single precision's shortest text.
    QLineEdit* outer = PageField(page, "OuterDiameter");
    outer->setText(PlainText(static_cast<float>(diameter)));
    const QString part = QStringLiteral("轴径 D = ") + outer->text() + QStringLiteral(" mm（") +
                         QString::fromLatin1(standards::StandardSizeStandard) + QStringLiteral(" R40）");
    ShowAdoptedPart(page, part, part.toStdString(), {outer});
    PressCheckButton(page);
}

}  // namespace

QPushButton* MakeStandardDiameterButton(QWidget* shaftPage)
{
    return MakeProposalButton<StandardDiameterDialog>(shaftPage);
}

}  // namespace kestrova
