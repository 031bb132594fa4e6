// Odd texts an engineer can type, in a field of each rule kind: each gives
// exactly one message, the one its class calls for, and the field keeps the
// focus; nothing else happens.
#include "formdriver.h"
#include "programstart.h"

#include <QTest>

using kestrova::testing::FormDriver;
using kestrova::testing::KeyField;
using kestrova::testing::SeenBox;
using kestrova::testing::ShaftField;
using kestrova::testing::SplineField;

namespace {

const QString NotANumber = QStringLiteral("请输入一个有效数值!");

struct FieldUnderTest {
    const char* Name;
    int Page;
    const char* EnablingClick;  // null when the field is enabled at start
    const char* Message;
    bool AcceptsZero;
};

const FieldUnderTest Fields[] = {
    {SplineField("Torque"), 0, nullptr, "请输入合适的扭矩!", true},             // x >= 0
    {SplineField("Module"), 0, nullptr, "请输入合适的模数!", false},            // x > 0
    {SplineField("TeethCount"), 0, nullptr, "请输入合适的齿数!", false},            // whole number >= 1
    {SplineField("LoadFactor"), 0, nullptr, "请输入合适的载荷不均匀系数!", false}, // 0 < x <= 1
    {SplineField("UserAllowCrush"), 0, "Check1", "请输入合适的许用挤压应力!", false},
    {KeyField("UserAllowShear"), 1, "Check2", "请输入合适的许用剪切应力!", false},
    {ShaftField("AllowFatigue"), 2, "Option28", "请输入合适的许用疲劳应力!", false},
};

// The class of each text: not a number, beyond single precision, or a zero.
enum class Kind { NotNumeric, TooLarge, NegativeZero };

struct OddText {
    const char* Tag;
    QString Text;
    Kind Class;
};

QList<OddText> OddTexts()
{
    return {
        {"empty", QString(), Kind::NotNumeric},
        {"blanks only", QStringLiteral("   "), Kind::NotNumeric},
        {"letters", QStringLiteral("abc"), Kind::NotNumeric},
        {"two separators", QStringLiteral("1.2.3"), Kind::NotNumeric},
        {"lone sign", QStringLiteral("+"), Kind::NotNumeric},
        {"exponent without digits", QStringLiteral("1e"), Kind::NotNumeric},
        {"exponent without mantissa", QStringLiteral("e5"), Kind::NotNumeric},
        {"other locale's separator", QStringLiteral("1,5"), Kind::NotNumeric},
        {"full-width digits", QStringLiteral("１２"), Kind::NotNumeric},
        {"inf", QStringLiteral("inf"), Kind::NotNumeric},
        {"nan", QStringLiteral("nan"), Kind::NotNumeric},
        {"hexadecimal", QStringLiteral("0x10"), Kind::NotNumeric},
        {"long garbage", QString(300, QLatin1Char('9')) + QStringLiteral("x"), Kind::NotNumeric},
        {"beyond single precision", QStringLiteral("1e39"), Kind::TooLarge},
        {"very long number", QStringLiteral("1") + QString(400, QLatin1Char('0')), Kind::TooLarge},
        {"negative zero", QStringLiteral("-0"), Kind::NegativeZero},
    };
}

}  // namespace

class BadInputTest : public QObject {
    Q_OBJECT
private slots:
    void oddTexts_data();
    void oddTexts();
    void teethAtTheLimitOf16Bits_data();
    void teethAtTheLimitOf16Bits();
};

void BadInputTest::oddTexts_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // empty: accepted

    for (int f = 0; f < int(std::size(Fields)); ++f) {
        const FieldUnderTest& field = Fields[f];
        for (const OddText& odd : OddTexts()) {
            QString message;
            switch (odd.Class) {
            case Kind::NotNumeric: message = NotANumber; break;
            case Kind::TooLarge: message = QString::fromUtf8(field.Message); break;
            case Kind::NegativeZero:
                message = field.AcceptsZero ? QString() : QString::fromUtf8(field.Message);
                break;
            }
            QTest::addRow("%s, %s", field.Name, odd.Tag) << f << odd.Text << message;
        }
    }
}

void BadInputTest::oddTexts()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const FieldUnderTest& under = Fields[field];

    FormDriver d;
    d.clickTab(under.Page);
    if (under.EnablingClick)
        d.click(under.EnablingClick);
    d.enter(under.Name, text);
    const QVector<SeenBox> boxes = d.takeBoxes();
    if (message.isEmpty()) {
        QVERIFY(boxes.isEmpty());
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, message);
    QCOMPARE(boxes[0].Icon, QMessageBox::Warning);
    QCOMPARE(d.focusName(), QString::fromLatin1(under.Name));
    QCOMPARE(d.page(), under.Page);
    QCOMPARE(d.form().state().BadInput, true);
    QCOMPARE(d.EndCalls, 0);
}

void BadInputTest::teethAtTheLimitOf16Bits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("32767") << "32767" << true;
    QTest::newRow("32768") << "32768" << false;
    QTest::newRow("32767.4") << "32767.4" << false;  // not a whole number
    QTest::newRow("3.2767E4") << "3.2767E4" << true;
}

void BadInputTest::teethAtTheLimitOf16Bits()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    FormDriver d;
    d.clickTab(0);
    d.enter(SplineField("TeethCount"), text);
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.isEmpty(), accepted);
    if (!accepted) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].Text, QStringLiteral("请输入合适的齿数!"));
        return;
    }
    // A whole number that large is still a valid run.
    d.press(Qt::Key_Return);
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.EndCalls, 0);
}

KESTROVA_WINDOW_TEST_MAIN(BadInputTest)
#include "tst_badinput.moc"
