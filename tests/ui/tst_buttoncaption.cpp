// How a button's caption is spoken: the "(&X)" access key and the
// blanks between Chinese characters go, everything else stays.
#include "ui/buttoncaption.h"

#include <QTest>

class TestButtonCaption : public QObject {
    Q_OBJECT
private slots:
    void spokenCaption_data();
    void spokenCaption();
};

void TestButtonCaption::spokenCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spoken");
    const auto row = [](const char* name, const char* caption, const char* spoken) {
        QTest::newRow(name) << QString::fromUtf8(caption) << QString::fromUtf8(spoken);
    };
    row("spaced, with key", "估  算(&H)", "估算");
    row("one blank, with key", "退 出(&X)", "退出");
    row("no key", "关闭", "关闭");
    row("key before an ellipsis", "导出 PDF(&E)…", "导出 PDF…");
    row("sheet button", "计算书(&R)…", "计算书…");
    row("bare ampersand", "&About", "About");
    row("only the key", "(&R)", "");
    row("closing bracket as key is no key", "打印(&))", "打印())");
    row("two letters are no key", "打印(&PR)", "打印(PR)");
    row("no ampersand is no key", "打印(P)", "打印(P)");
    row("too short", "&)", ")");
    row("key outside the BMP", "打印(&\xF0\x9F\x96\xA8)", "打印");
    row("blanks between Latin words stay", "Save  As(&S)", "Save As");
    row("empty", "", "");
}

void TestButtonCaption::spokenCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, spoken);
    QCOMPARE(kestrova::SpokenCaption(caption), spoken);
}

QTEST_GUILESS_MAIN(TestButtonCaption)
#include "tst_buttoncaption.moc"
