// The platform's own dialogs, opened from a program started the way the
// program starts (its built-in faces in use), draw readable text. Under the
// GNOME desktop's theme the file dialog is GTK's, drawn in this process with
// fonts that Pango matches through the same fontconfig as the window's: a
// face Pango cannot open turns every character into a box, and Pango says so
// on standard error. Run on an X server with the gtk3 platform theme.
#include "formdriver.h"
#include "calculations/shaft/shaftsheet.h"

#include "fonts/ownfonts.h"
#include "ui/programlaunch.h"
#include "report/sheetfont.h"
#include "ui/shaftpage.h"
#include "ui/sheetwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QVector>
#include <QWindow>

#include <cstdio>
#include <optional>
#include <unistd.h>

using kestrova::testing::FormDriver;

namespace {

// What the process writes to its standard error while it lives, kept in a
// file; GTK and Pango write there directly, past Qt's message handler.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        if (m_file.open()) {
            std::fflush(stderr);
            m_saved = ::dup(STDERR_FILENO);
            ::dup2(m_file.handle(), STDERR_FILENO);
        }
    }
    ~StandardErrorCapture()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    bool capturing() const { return m_saved >= 0; }
    QString text()
    {
        std::fflush(stderr);
        QFile written(m_file.fileName());
        return written.open(QIODevice::ReadOnly) ? QString::fromUtf8(written.readAll()) : QString();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// The lines of a text that are Pango's warnings or errors.
QStringList PangoComplaints(const QString& text)
{
    QStringList complaints;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("Pango-WARNING")) || line.contains(QLatin1String("Pango-CRITICAL")))
            complaints << line;
    }
    return complaints;
}

QString Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(10000) || xdotool.exitCode() != 0)
        return {};
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// The visible window of that exact title that Qt did not make, or 0.
WId ForeignWindow(const QString& title)
{
    const QStringList ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                     QLatin1Char('^') + title + QLatin1Char('$')})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        const WId window = id.toULongLong();
        bool ours = false;
        for (const QWindow* qtWindow : QGuiApplication::allWindows())
            ours = ours || qtWindow->winId() == window;
        if (!ours)
            return window;
    }
    return 0;
}

// The window's inside (without the window manager's frame) on the screen.
QRect WindowGeometry(WId window)
{
    QRect geometry;
    const QString shell = Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("X=")))
            geometry.moveLeft(value.toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            geometry.moveTop(value.toInt());
        else if (line.startsWith(QLatin1String("WIDTH=")))
            geometry.setWidth(value.toInt());
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            geometry.setHeight(value.toInt());
    }
    return geometry;
}

// The dark marks of a picture of text, by shape: a character that could not
// be drawn is a hollow rectangle of a character's size; a drawn one almost
// never is.
struct TextInk {
    int Boxes = 0;
    int Glyphs = 0;
};

class InkCounter {
public:
    explicit InkCounter(const QImage& shot)
        : m_image(shot.convertToFormat(QImage::Format_Grayscale8)), m_label(m_image.width() * m_image.height(), 0)
    {
    }

    TextInk count()
    {
        TextInk ink;
        for (int y = 0; y < m_image.height(); ++y) {
            for (int x = 0; x < m_image.width(); ++x) {
                if (!dark(x, y) || m_label[index(x, y)] != 0)
                    continue;
                const QRect mark = fill(x, y, ++m_marks);
                if (mark.height() < MinGlyphHeight || mark.height() > MaxGlyphSize || mark.width() > MaxGlyphSize)
                    continue;
                (hollowRectangle(mark, m_marks) ? ink.Boxes : ink.Glyphs) += 1;
            }
        }
        return ink;
    }

private:
    static constexpr int MinGlyphHeight = 3;
    static constexpr int MaxGlyphSize = 40;

    int index(int x, int y) const { return y * m_image.width() + x; }
    bool dark(int x, int y) const { return m_image.constScanLine(y)[x] < 128; }

    // Labels the dark pixels joined to (x, y), diagonals included; returns
    // their bounding rectangle.
    QRect fill(int x, int y, int mark)
    {
        QRect bounds(x, y, 1, 1);
        QVector<QPoint> pending{QPoint(x, y)};
        m_label[index(x, y)] = mark;
        while (!pending.isEmpty()) {
            const QPoint p = pending.takeLast();
            bounds |= QRect(p, QSize(1, 1));
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = p.x() + dx;
                    const int ny = p.y() + dy;
                    if (nx < 0 || ny < 0 || nx >= m_image.width() || ny >= m_image.height() || m_label[index(nx, ny)] != 0
                        || !dark(nx, ny))
                        continue;
                    m_label[index(nx, ny)] = mark;
                    pending.append(QPoint(nx, ny));
                }
            }
        }
        return bounds;
    }

    // Its outline nine tenths inked, its inside (two pixels in) nearly empty.
    bool hollowRectangle(const QRect& bounds, int mark) const
    {
        if (bounds.width() < 4 || bounds.height() < 8)
            return false;
        int edge = 0, edgeInk = 0, inside = 0, insideInk = 0;
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                const bool inked = m_label[index(x, y)] == mark;
                if (y == bounds.top() || y == bounds.bottom() || x == bounds.left() || x == bounds.right()) {
                    ++edge;
                    edgeInk += inked;
                } else if (bounds.adjusted(2, 2, -2, -2).contains(x, y)) {
                    ++inside;
                    insideInk += inked;
                }
            }
        }
        return edgeInk * 10 >= edge * 9 && insideInk * 20 <= inside;
    }

    QImage m_image;
    QVector<int> m_label;
    int m_marks = 0;
};

// Whether a picture differs from what it was taken over in most pixels.
bool Covers(const QImage& picture, const QImage& before)
{
    if (picture.size() != before.size() || picture.isNull())
        return false;
    const QImage a = picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = before.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing * 2 > qint64(a.width()) * a.height();
}

std::optional<kestrova::Sheet> ShaftSheet()
{
    FormDriver d;
    d.form().show();
    d.clickTab(2);
    d.click("Command1");
    return d.form().findChild<kestrova::ShaftPage*>()->sheet();
}

}  // namespace

class PlatformDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pdfFileDialogDrawsItsTexts();
};

void PlatformDialogsTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qgetenv("XDG_CURRENT_DESKTOP") != "GNOME")
        QSKIP("needs an X server and the GNOME desktop's platform theme (run_on_x.sh --desktop GNOME)");
    QVERIFY2(kestrova::UsingOwnFonts(), "the program's built-in faces are not in use: nothing to show");
}

void PlatformDialogsTest::pdfFileDialogDrawsItsTexts()
{
    StandardErrorCapture standardError;
    QVERIFY(standardError.capturing());
    // The sheet's own faces join the fonts as the program's do.
    QVERIFY(!kestrova::SheetFontFamily().isEmpty());
    const std::optional<kestrova::Sheet> sheet = ShaftSheet();
    QVERIFY(sheet.has_value());
    kestrova::SheetWindow window(*sheet);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage underneath = screen->grabWindow(0).toImage();
    const QString title = QStringLiteral("导出 PDF");
    // Looked at from inside the dialog's own event loop, one look a tick so
    // that GTK goes on drawing between them, then closed as a user would,
    // with Escape. The dialog is mapped before GTK has drawn it, and GTK
    // draws the folder's contents as they are read: the picture is kept once
    // the dialog covers what was there and has stopped changing.
    WId dialog = 0;
    QImage shot;
    QImage previous;
    bool complete = false;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer look;
    look.setInterval(100);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (dialog == 0) {
            dialog = ForeignWindow(title);
        } else {
            const QRect geometry = WindowGeometry(dialog);
            shot = screen->grabWindow(0, geometry.x(), geometry.y(), geometry.width(), geometry.height()).toImage();
            complete = Covers(shot, underneath.copy(geometry)) && shot == previous;
            previous = shot;
        }
        if (complete || elapsed.hasExpired(20000)) {
            look.stop();
            Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        }
    });
    look.start();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SheetPdf")), Qt::LeftButton);

    QVERIFY2(dialog != 0, "no file dialog of the platform's opened (is qt6-gtk-platformtheme installed?)");
    if (!qEnvironmentVariableIsEmpty("KESTROVA_KEEP_DIALOG_PICTURE"))
        shot.save(qEnvironmentVariable("KESTROVA_KEEP_DIALOG_PICTURE"));
    const TextInk ink = InkCounter(shot).count();
    if (ink.Glyphs < 20 || ink.Boxes * 10 > ink.Glyphs) {
        const QString saved = QDir::temp().filePath(QStringLiteral("tst_platformdialogs-file-dialog.png"));
        shot.save(saved);
        QFAIL(qPrintable(QStringLiteral("the dialog shows %1 marks like characters and %2 like boxes%3 (picture: %4)")
                             .arg(ink.Glyphs)
                             .arg(ink.Boxes)
                             .arg(complete ? QString() : QStringLiteral(", still being drawn after 20 s"))
                             .arg(saved)));
    }
    const QStringList complaints = PangoComplaints(standardError.text());
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('\n'))));
}

int main(int argc, char* argv[])
{
    // A home of its own, which the dialog opens on, holding files whose
    // names need characters the built-in faces lack: GTK draws them only
    // with the installed fonts, so that a dialog left to the built-in faces
    // alone shows them as boxes.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const QString& name : {QStringLiteral("齒輪箱 長軸.pdf"), QStringLiteral("Zähne ÆØÅ.pdf"), QStringLiteral("變速器 驗算.pdf")}) {
        QFile file(QDir(home.path()).filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    // Started the way the program starts.
    kestrova::PrepareProgram();
    QApplication app(argc, argv);
    kestrova::StartProgram();
    PlatformDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformdialogs.moc"
