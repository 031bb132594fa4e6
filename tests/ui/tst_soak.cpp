// A seeded random walk through the real window: typing digits, garbage and
// blanks, Tab, Enter, option, check box and tab clicks. After every step the
// window must still make sense: results are earlier texts or "0.000"-style
// numbers, verdicts are one of their three states, and a raised BadInput
// means a rejected field holds the focus. A failing run prints its seed and
// step so it can be replayed: KESTROVA_SOAK_SEED=<seed> KESTROVA_SOAK_STEPS=<n>.
#include "formdriver.h"
#include "programstart.h"

#include "core/fieldrule.h"
#include "core/numbers.h"
#include "calculations/fieldrules.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

using kestrova::testing::FormDriver;
using kestrova::testing::KeyField;
using kestrova::testing::ShaftField;
using kestrova::testing::SplineField;

namespace {

// The walk types into every input field and clicks every option, check box
// and the calculation button, as the calculations describe them.
std::vector<const char*> DescribedClickables()
{
    std::vector<const char*> names;
    for (const kestrova::CalculationDescription* calculation : kestrova::Calculations)
        for (const kestrova::ChoiceDescription& choice : calculation->Choices) {
            if (choice.Kind == kestrova::ChoiceKind::Flag)
                names.push_back(choice.Control);
            else
                for (const kestrova::ChoiceOption& option : choice.Options)
                    names.push_back(option.Name);
        }
    names.push_back("Command1");
    return names;
}
const std::vector<const char*> Clickables = DescribedClickables();
// Texts an engineer might type, good and bad; random characters are added too.
const char* const Texts[] = {"0",   "1",    "14",  "2.5",  "30",   "-1",  "0.75", "1e3", "1e39", "abc",
                             "",    "   ",  "1.2.3", "-",  "1e",   "7,5", "200",  "40",  "0.001", "14.5",
                             "45",  "1e-30", "3e38", "-0", "100",  "20",  "1.01", "0x1", "６",   "22.5"};

const QRegularExpression ResultPattern(QStringLiteral("^-?\\d+\\.\\d{3}$"));

bool IsValidationMessage(const QString& text)
{
    if (text == QStringLiteral("请输入一个有效数值!"))
        return true;
    for (const auto& rule : kestrova::FieldRules)
        if (text == QString::fromUtf8(rule.Message))
            return true;
    return false;
}

bool FieldRejects(const char* name, const QString& text)
{
    for (const auto& rule : kestrova::FieldRules)
        if (qstrcmp(rule.Name, name) == 0)
            return !kestrova::IsNumericText(text.toStdString())
                   || !kestrova::SatisfiesRule(rule.Rule, text.toStdString());
    return false;
}

class Walk {
public:
    explicit Walk(unsigned seed) : m_random(seed) { restart(); }

    void step()
    {
        remember();
        switch (pick(8)) {
        case 0:
        case 1: typeSomething(); break;
        case 2: trace("Tab"); m_driver->press(Qt::Key_Tab); break;
        case 3: trace("Enter"); m_driver->press(Qt::Key_Return); break;
        case 4: {
            const int page = pick(3);
            trace(QStringLiteral("tab %1").arg(page));
            m_driver->clickTab(page);
            break;
        }
        case 5:
        case 6: {
            const char* name = Clickables[pick(Clickables.size())];
            trace(QStringLiteral("click %1").arg(QLatin1String(name)));
            m_driver->click(name);
            break;
        }
        case 7: trace("Shift+Tab"); m_driver->press(Qt::Key_Backtab); break;
        }
        m_rejectedNow = false;
        const auto boxes = m_driver->takeBoxes();
        for (const auto& box : boxes) {
            trace(QStringLiteral("  box: %1").arg(box.Text));
            m_rejectedNow = m_rejectedNow || IsValidationMessage(box.Text);
        }
        // A run-time error shows one critical box, the last thing before the end.
        const auto critical = std::count_if(boxes.begin(), boxes.end(),
                                            [](const auto& box) { return box.Icon == QMessageBox::Critical; });
        m_fatalEndedCleanly = critical == 0
                              || (critical == 1 && boxes.last().Icon == QMessageBox::Critical
                                  && m_driver->EndCalls == 1 && m_driver->LastExitCode == 1);
        if (m_rejectedNow)
            m_rejected = m_driver->focusName();
        if (m_driver->EndCalls > 0)
        {
            trace("  the program ended; start again");
            restart();  // a run-time error or an exit ended the program
        }
    }

    void check() const
    {
        QVERIFY2(m_fatalEndedCleanly, "a run-time error did not end with exactly one critical box");
        FormDriver& d = *m_driver;
        for (const char* result : {SplineField("CrushStress"), KeyField("CrushStress"), ShaftField("WorkingStress")}) {
            const QString now = d.text(result);
            QVERIFY2(now == m_before.value(QString::fromLatin1(result)) || ResultPattern.match(now).hasMatch(),
                     qPrintable(QStringLiteral("%1 shows \"%2\"").arg(QLatin1String(result), now)));
        }
        const QString shear = d.text(KeyField("ShearStress"));
        QVERIFY2(shear == m_before.value(QString::fromLatin1(KeyField("ShearStress"))) || shear == QLatin1String("0")
                     || ResultPattern.match(shear).hasMatch(),
                 qPrintable(shear));
        for (const char* verdict : {"Label38", "Label39", "Label56"}) {
            const QColor colour = d.labelColour(verdict);
            const QString caption = d.label(verdict)->text();
            // Either in the shade of it that reads on the palette.
            const bool blue = colour.red() == colour.green() && colour.blue() > colour.red();
            const bool red = colour.green() == colour.blue() && colour.red() > colour.green();
            QVERIFY2((caption == QLatin1String("(None)") && blue) || (caption == QStringLiteral("强度足够!") && blue)
                         || (caption == QStringLiteral("强度不够!") && red),
                     qPrintable(caption));
        }
        // A rejection raises BadInput and leaves the focus in the rejected
        // field; while BadInput stays up, the focus stays there.
        if (m_rejectedNow) {
            QVERIFY(d.form().state().BadInput);
            const QByteArray focus = m_rejected.toLatin1();
            QVERIFY2(FieldRejects(focus.constData(), d.text(focus.constData())),
                     qPrintable(QStringLiteral("%1 rejected \"%2\"").arg(m_rejected, d.text(focus.constData()))));
        }
        if (d.form().state().BadInput)
            QCOMPARE(d.focusName(), m_rejected);
    }

    int restarts() const { return m_restarts; }

private:
    int pick(std::size_t count) { return std::uniform_int_distribution<int>(0, int(count) - 1)(m_random); }

    void restart()
    {
        m_driver.reset();
        m_driver = std::make_unique<FormDriver>();
        m_rejected.clear();
        m_rejectedNow = false;
        remember();
        ++m_restarts;
    }

    void remember()
    {
        for (const char* result : {SplineField("CrushStress"), KeyField("CrushStress"), KeyField("ShearStress"), ShaftField("WorkingStress")})
            m_before[QString::fromLatin1(result)] = m_driver->text(result);
    }

    void typeSomething()
    {
        const char* field = kestrova::FieldRules[pick(kestrova::FieldRules.size())].Name;
        if (!m_driver->field(field)->isEnabled() || !m_driver->field(field)->isVisible())
            return;
        QString text = QString::fromUtf8(Texts[pick(std::size(Texts))]);
        if (pick(4) == 0)
            text += QChar(QLatin1Char(" .e-9x"[pick(6)]));
        trace(QStringLiteral("type \"%1\" into %2").arg(text, QLatin1String(field)));
        m_driver->typeInto(field, text);
    }

    // With KESTROVA_SOAK_TRACE set, every action is printed, to replay a failure.
    void trace(const QString& action) const
    {
        if (m_tracing)
            qInfo("%s", qPrintable(action));
    }

    std::mt19937 m_random;
    std::unique_ptr<FormDriver> m_driver;
    QHash<QString, QString> m_before;
    int m_restarts = -1;
    bool m_rejectedNow = false;
    bool m_fatalEndedCleanly = true;
    QString m_rejected;
    bool m_tracing = qEnvironmentVariableIsSet("KESTROVA_SOAK_TRACE");
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void randomWalkKeepsTheWindowSound();
};

void SoakTest::randomWalkKeepsTheWindowSound()
{
    const unsigned seed = qEnvironmentVariableIsSet("KESTROVA_SOAK_SEED")
                              ? qEnvironmentVariableIntValue("KESTROVA_SOAK_SEED")
                              : 20261222U;
    const int steps = qEnvironmentVariableIsSet("KESTROVA_SOAK_STEPS")
                          ? qEnvironmentVariableIntValue("KESTROVA_SOAK_STEPS")
                          : 10000;
    Walk walk(seed);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < steps; ++i) {
        walk.step();
        walk.check();
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2").arg(seed).arg(i)));
    }
    // Printed directly: the offscreen platform's warnings can use up Qt Test's message allowance.
    std::printf("soak: seed %u, %d steps, %d restarts after a run-time error or exit, %lld ms\n", seed, steps,
                walk.restarts(), static_cast<long long>(clock.elapsed()));
}

KESTROVA_WINDOW_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
