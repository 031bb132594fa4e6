// The built-in faces: every text the window shows is in them, showing the
// window does not bring the system's fonts back, and each way a character
// they lack can reach the screen does, before it is drawn, so that it is
// drawn with a real glyph: a field, an input method, a menu, and a file
// dialog, which may be one the platform draws with another toolkit. Each way
// runs in a child process of this test: the return to the system's fonts
// happens once in a process.
#include "formdriver.h"

#include "fonts/ownfonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRawFont>
#include <QResource>
#include <QTabBar>
#include <QTest>

#include <cstdio>

using kestrova::testing::FormDriver;
using kestrova::testing::SeenBox;
using kestrova::testing::ShaftField;

namespace {

const char* const ChildVariable = "KESTROVA_OWNFONTS_CHILD";
const char* const Field = ShaftField("Torque");  // the torque field of the shaft page

// The built-in window face, as the program carries it.
QRawFont WindowFace()
{
    const QResource resource(QStringLiteral(":/fonts/KestrovaSerif.otf"));
    return QRawFont(QByteArray(reinterpret_cast<const char*>(resource.data()), resource.size()), 14);
}

QStringList WidgetTexts(const QWidget* widget)
{
    QStringList texts{widget->toolTip()};
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        texts << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        texts << group->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        texts << edit->text() << edit->placeholderText();
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab);
    }
    return texts;
}

// The characters of the texts that the face cannot draw.
QString Lacking(const QRawFont& face, const QStringList& texts)
{
    QString lacking;
    for (const QString& text : texts) {
        for (const char32_t character : text.toUcs4()) {
            if (QChar::isPrint(character) && !face.supportsCharacter(character))
                lacking += QString::fromUcs4(&character, 1);
        }
    }
    return lacking;
}

// The ways a character reaches a field, each given the text to bring in.
void Type(FormDriver& d, const QString& text)
{
    d.typeInto(Field, text);
}

void Paste(FormDriver& d, const QString& text)
{
    QApplication::clipboard()->setText(text);
    d.field(Field)->setFocus();
    d.field(Field)->end(false);
    QTest::keyClick(d.field(Field), Qt::Key_V, Qt::ControlModifier);
}

void Compose(FormDriver& d, const QString& text)
{
    d.field(Field)->setFocus();
    QInputMethodEvent composing(text, {});
    QApplication::sendEvent(d.field(Field), &composing);
}

void OpenMenu(FormDriver& d, const QString& text)
{
    auto* menu = new QMenu(&d.form());
    menu->addAction(text);
    menu->popup(d.form().geometry().center());
}

void OpenFileDialog(FormDriver& d, const QString&)
{
    auto* dialog = new QFileDialog(&d.form());
    dialog->open();
}

struct Way {
    const char* Name;
    void (*Bring)(FormDriver&, const QString&);
};

const Way Ways[] = {
    {"typed", Type},
    {"pasted", Paste},
    {"input method", Compose},
    {"menu", OpenMenu},
    {"file dialog", OpenFileDialog},
};

// The child: brings the text in one way, lets the field be drawn, and
// reports whether the built-in faces were in use before and after, and
// whether the field's font now draws each character of the text.
int RunChild(const QString& way, const QString& text)
{
    for (const Way& w : Ways) {
        if (way != QLatin1String(w.Name))
            continue;
        FormDriver d;
        d.form().show();
        d.settle();
        const bool ownBefore = kestrova::UsingOwnFonts();
        w.Bring(d, text);
        d.field(Field)->repaint();
        d.settle();
        const QFontMetrics metrics(d.field(Field)->font());
        bool drawn = true;
        for (const char32_t character : text.toUcs4())
            drawn = drawn && metrics.inFontUcs4(character);
        std::printf("own before %d, own after %d, drawn %d\n", ownBefore, kestrova::UsingOwnFonts(), drawn);
        return 0;
    }
    return 4;
}

}  // namespace

class OwnFontsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyTextOfTheWindowIsInTheFace();
    void aLackingCharacterBringsTheSystemFontsBack_data();
    void aLackingCharacterBringsTheSystemFontsBack();
};

void OwnFontsTest::init()
{
    if (!kestrova::UsingOwnFonts())
        QSKIP("宋体 or 幼圆 is installed: the window draws in those, not in the built-in faces");
}

void OwnFontsTest::everyTextOfTheWindowIsInTheFace()
{
    const QRawFont face = WindowFace();
    QVERIFY(face.isValid());
    FormDriver d;
    d.form().show();
    QStringList texts;
    for (const QWidget* widget : d.form().findChildren<QWidget*>())
        texts << WidgetTexts(widget);
    for (const kestrova::CalculationDescription* calculation : kestrova::Calculations) {
        d.clickTab(calculation->Page);
        for (const QWidget* widget : d.form().findChildren<QWidget*>())
            texts << WidgetTexts(widget);
    }
    d.click("Command3");
    for (const SeenBox& box : d.takeBoxes())
        texts << box.Title << box.Text;
    QCOMPARE(Lacking(face, texts), QString());
    // Nothing the window shows of itself sends it back to the system's fonts.
    QVERIFY(kestrova::UsingOwnFonts());
}

void OwnFontsTest::aLackingCharacterBringsTheSystemFontsBack_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    const QString rareHan = QStringLiteral("龘");
    const QString otherScripts = QStringLiteral("Жλ");
    for (const Way& way : Ways) {
        QTest::addRow("%s, rare Han", way.Name) << QString::fromLatin1(way.Name) << rareHan;
        QTest::addRow("%s, Cyrillic and Greek", way.Name) << QString::fromLatin1(way.Name) << otherScripts;
    }
}

void OwnFontsTest::aLackingCharacterBringsTheSystemFontsBack()
{
    QFETCH(QString, way);
    QFETCH(QString, text);
    QVERIFY2(!Lacking(WindowFace(), {text}).isEmpty(), "the text must be one the built-in face lacks");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildVariable), way + QLatin1Char('|') + text);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
             QStringLiteral("own before 1, own after 0, drawn 1"));
}

int main(int argc, char* argv[])
{
    // Started the way the program starts.
    kestrova::PrepareOwnFonts();
    QApplication app(argc, argv);
    kestrova::InstallOwnFonts();
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        const QStringList wayAndText = qEnvironmentVariable(ChildVariable).split(QLatin1Char('|'));
        return RunChild(wayAndText.value(0), wayAndText.value(1));
    }
    OwnFontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ownfonts.moc"
