#pragma once

// The flow every calculation page shares, from the window's check button to
// the sheet: the page gathers its input record from its fields, in its
// description's order, and from its choices; the core computes; the page
// shows the result, or warns and moves the focus; a computed run is copied,
// with the texts typed and the part adopted, for the page's sheet, and the
// sheet button enabled. A CalcError on the way goes to the window, which
// ends the program on it.
// A page describes its calculation by a class of static members:
//   Input, Result                        its records
//   Description, Targets                 its description and the members its fields give
//   Calculate(const Input&)              the core's calculation
//   MakeSheet(in, result, typed, extent) the calculation sheet of a run
//   bool Computed(const Result&)         a result the sheet describes; any other only warns
// and itself by the gathering of its choices and the showing of a result.

#include "adoptedpart.h"
#include "calculationpage.h"
#include "describedcontrols.h"
#include "pageio.h"
#include "pagelayout.h"
#include "sheetrun.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

#include <optional>

namespace kestrova {

template <typename Calculation>
class CheckPage : public CalculationPage {
public:
    using Input = typename Calculation::Input;
    using Result = typename Calculation::Result;

    FieldEdit* firstField() const final { return m_fields.front(); }

    void run() final
    {
        Input input;
        // The fields read on this run are converted in the description's
        // order, also those the chosen form does not use, before any
        // choice is read.
        GatherFields(this, Calculation::Description, Calculation::Targets, input);
        gatherChoices(input);
        // Read before a result is written into an input field.
        const InputTexts typed = DescribedTypedTexts(this, Calculation::Description);
        const Result result = Calculation::Calculate(input);
        showResult(input, result);
        if (Calculation::Computed(result)) {
            m_lastRun = {input, result, typed, AdoptedPartOf(this)};
            m_sheetButton->setEnabled(true);
            emit computed();
        }
    }

    std::optional<Sheet> sheet() const final
    {
        if (!m_lastRun)
            return std::nullopt;
        return WithAdoptedPart(
            Calculation::MakeSheet(m_lastRun->Input, m_lastRun->Result, m_lastRun->Typed, SheetExtent::Whole),
            m_lastRun->AdoptedPart);
    }

    QPushButton* sheetButton() const final { return m_sheetButton; }

    void clearResult() final
    {
        for (QLineEdit* shown : m_resultFields)
            shown->clear();
        ShowNoVerdict(m_verdict);
        m_lastRun.reset();
        m_sheetButton->setEnabled(false);
    }

protected:
    // The page named `name`, with an input field for each of its
    // description's fields; the page lays them out.
    explicit CheckPage(const char* name, QWidget* parent) : CalculationPage(parent)
    {
        setObjectName(QString::fromLatin1(name));
        for (const FieldDescription& described : Calculation::Description.Fields)
            m_fields << MakeField(described);
    }

    // The page's input fields in the description's order; the field, and
    // the description of the field and of the choice, that give a member.
    const QList<FieldEdit*>& fields() const { return m_fields; }
    FieldEdit* field(const char* member) const { return FieldOfMember(m_fields, Calculation::Description, member); }
    static const FieldDescription& Described(const char* member)
    {
        return *Calculation::Description.fieldOfMember(member);
    }
    static const ChoiceDescription& Choice(const char* member)
    {
        return *Calculation::Description.choiceOfMember(member);
    }

    // The group 参数 named `name`: a row each, from the top, for the fields
    // read on every run, in a grid the page may add to.
    QGroupBox* makeParameterGroup(const char* name) const
    {
        QGroupBox* group = MakeGroup(name, QStringLiteral("参数"));
        AddEveryRunRows(new QGridLayout(group), m_fields, Calculation::Description);
        return group;
    }

    // The result group 校核结果 named `name`: a row each for the result
    // fields of the calculation's description, in its order, then the
    // verdict's row with the sheet button at its right end. The page places
    // its own controls in resultGrid().
    QGroupBox* makeResultGroup(const char* name, const char* verdictCaption, const char* verdictName,
                               const char* sheetButtonName)
    {
        QGroupBox* group = MakeGroup(name, QStringLiteral("校核结果"));
        m_resultGrid = new QGridLayout(group);
        int row = 0;
        for (const ResultDescription& result : Calculation::Description.Results)
            m_resultFields << AddResultRow(m_resultGrid, row++, Calculation::Description, result.Member);
        m_verdict = AddVerdictRow(m_resultGrid, row, verdictCaption, verdictName);
        m_sheetButton = AddSheetButton(m_resultGrid, row, sheetButtonName);
        return group;
    }
    // The result controls of a page that lays out its result group itself:
    // the fields a new input empties, the verdict's label and the sheet button.
    void keepResultControls(const QList<QLineEdit*>& shown, QLabel* verdict, QPushButton* sheetButton)
    {
        m_resultFields = shown;
        m_verdict = verdict;
        m_sheetButton = sheetButton;
    }
    // The result fields in the order of their rows.
    const QList<QLineEdit*>& resultFields() const { return m_resultFields; }
    QLineEdit* resultField(qsizetype row) const { return m_resultFields[row]; }
    QGridLayout* resultGrid() const { return m_resultGrid; }
    QLabel* verdictLabel() const { return m_verdict; }
    void showVerdict(Verdict verdict) { ShowVerdict(m_verdict, verdict); }

private:
    // The input record's members that the page's choices give; the fields'
    // are read by then.
    virtual void gatherChoices(Input& input) const = 0;
    // The result in the page's fields, or the warning of a run that gives none.
    virtual void showResult(const Input& input, const Result& result) = 0;

    QList<FieldEdit*> m_fields;
    QList<QLineEdit*> m_resultFields;
    QGridLayout* m_resultGrid = nullptr;
    QLabel* m_verdict = nullptr;
    QPushButton* m_sheetButton = nullptr;
    std::optional<ComputedRun<Input, Result>> m_lastRun;
};

}  // namespace kestrova
