// Qt's own texts in Chinese, whatever the locale the tests run in (C), and
// message boxes that show their title and their lines whole.
#include "formdriver.h"
#include "programstart.h"

#include "ui/messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <memory>

using kestrova::testing::FormDriver;
using kestrova::testing::SeenBox;
using kestrova::testing::ShaftField;

namespace {

bool HasHan(const QString& text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han)
            return true;
    }
    return false;
}

// What a box looked like while it was open.
struct OpenBox {
    QString OkText;
    int Width = 0;
    int LabelWidth = 0;
    int LabelHeight = 0;
    QStringList Lines;
    QFont LabelFont;
};

OpenBox Inspect()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    OpenBox seen;
    if (!box)
        return seen;
    seen.OkText = box->button(QMessageBox::Ok)->text();
    seen.Width = box->width();
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() != box->text())
            continue;
        seen.LabelWidth = label->contentsRect().width();
        seen.LabelHeight = label->contentsRect().height();
        seen.LabelFont = label->font();
    }
    seen.Lines = box->text().split(QStringLiteral("\r\n"));
    return seen;
}

}  // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void okButtonIsChinese();
    void fieldContextMenuIsChinese();
    void tabScrollButtonsAreChinese();
    void aboutLinesAreNotWrapped();
    void boxIsWideEnoughForItsTitle_data();
    void boxIsWideEnoughForItsTitle();
};

void MessageBoxesTest::okButtonIsChinese()
{
    FormDriver d;
    OpenBox seen;
    d.onEachBox([&seen](const SeenBox&) { seen = Inspect(); });
    d.enter(ShaftField("Torque"), QStringLiteral("abc"));
    QCOMPARE(d.takeBoxes().size(), 1);
    QVERIFY2(HasHan(seen.OkText), qPrintable(seen.OkText));
}

void MessageBoxesTest::fieldContextMenuIsChinese()
{
    FormDriver d;
    const std::unique_ptr<QMenu> menu(d.field(ShaftField("Torque"))->createStandardContextMenu());
    int actions = 0;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++actions;
        QVERIFY2(HasHan(action->text()), qPrintable(action->text()));
    }
    // Undo, Redo, Cut, Copy, Paste, Delete, Select All, at the least.
    QVERIFY(actions >= 7);
}

void MessageBoxesTest::tabScrollButtonsAreChinese()
{
    FormDriver d;
    const QList<QToolButton*> buttons = d.form().findChild<QTabBar*>()->findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), 2);
    for (QToolButton* button : buttons)
        QVERIFY2(HasHan(button->accessibleName()), qPrintable(button->accessibleName()));
}

void MessageBoxesTest::aboutLinesAreNotWrapped()
{
    FormDriver d;
    OpenBox seen;
    d.onEachBox([&seen](const SeenBox&) { seen = Inspect(); });
    d.click("Command3");
    QCOMPARE(d.takeBoxes().size(), 1);
    QCOMPARE(seen.Lines.size(), 9);

    const QFontMetrics metrics(seen.LabelFont);
    int widest = 0;
    for (const QString& line : seen.Lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // Wider than the width at which a message box starts wrapping, and yet
    // shown at its full width, in nine lines and not ten or more.
    QVERIFY2(widest > 500, qPrintable(QString::number(widest)));
    QVERIFY2(seen.LabelWidth >= widest, qPrintable(QStringLiteral("%1 < %2").arg(seen.LabelWidth).arg(widest)));
    QVERIFY2(seen.LabelHeight < 10 * metrics.lineSpacing(), qPrintable(QString::number(seen.LabelHeight)));
}

void MessageBoxesTest::boxIsWideEnoughForItsTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("shortest geometry warning") << "倒角过大!";
    QTest::newRow("not a number") << "请输入一个有效数值!";
    QTest::newRow("a fatal error's description") << "溢出";
}

// The title bar holds the title beside the window's icon and three buttons;
// each of those is about one line of the bold title font high, and as wide.
void MessageBoxesTest::boxIsWideEnoughForItsTitle()
{
    QFETCH(QString, text);
    FormDriver d;
    OpenBox seen;
    d.onEachBox([&seen](const SeenBox&) { seen = Inspect(); });
    kestrova::ShowWarning(&d.form(), text);
    QCOMPARE(d.takeBoxes().size(), 1);

    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int titleBar = metrics.horizontalAdvance(kestrova::ProgramTitle) + 4 * metrics.height();
    QVERIFY2(seen.Width >= titleBar, qPrintable(QStringLiteral("%1 < %2").arg(seen.Width).arg(titleBar)));
}

KESTROVA_WINDOW_TEST_MAIN(MessageBoxesTest)
#include "tst_messageboxes.moc"
