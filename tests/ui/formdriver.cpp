#include "formdriver.h"

#include "ui/sstab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QWindow>

namespace kestrova::testing {

namespace {

// Key by key, as a keyboard or an input method delivers them; QTest's own
// typing knows only ASCII.
void TypeText(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

}  // namespace

ModalWatch::ModalWatch(const char* dialogName, std::function<void(QDialog*)> act)
    : m_pick([name = QString::fromLatin1(dialogName)](QWidget* modal) -> QWidget* {
          auto* dialog = qobject_cast<QDialog*>(modal);
          return dialog && dialog->objectName() == name ? dialog : nullptr;
      }),
      m_act([act = std::move(act)](QWidget* dialog) { act(static_cast<QDialog*>(dialog)); }),
      m_once(true),
      m_deadline(DeadlineMs)
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, this, &ModalWatch::look);
    m_timer.start();
}

ModalWatch::ModalWatch(Pick pick, std::function<void(QWidget*)> act)
    : m_pick(std::move(pick)), m_act(std::move(act)), m_once(false), m_deadline(QDeadlineTimer::Forever)
{
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, this, &ModalWatch::look);
    m_timer.start();
}

void ModalWatch::look()
{
    // An act that opens a window of its own runs the look again inside it.
    if (m_acting)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* picked = modal ? m_pick(modal) : nullptr;
    // A dialog is also to take keys: the window manager may activate it
    // well after mapping it, and until then its shortcuts do not answer.
    const bool ready = picked && picked->isVisible() && picked->windowHandle() && picked->windowHandle()->isExposed()
                       && (!m_once || picked->isActiveWindow());
    if (ready) {
        if (m_once)
            m_timer.stop();
        m_acted = true;
        m_acting = true;
        m_act(picked);
        m_acting = false;
        return;
    }
    if (!m_deadline.hasExpired())
        return;
    m_timer.stop();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
}

bool WaitUntilClosed(const QDialog* dialog)
{
    return QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, ModalWatch::DeadlineMs);
}

BoxCloser::BoxCloser() : m_watch(ModalWatch::every<QMessageBox>([this](QMessageBox* box) { close(box); })) {}

void BoxCloser::close(QMessageBox* box)
{
    const SeenBox seen{box->windowTitle(), box->text(), box->icon()};
    Boxes.append(seen);
    if (OnBox)
        OnBox(seen);
    box->button(QMessageBox::Ok)->click();
}

FormDriver::FormDriver(Ending ending) : m_form(std::make_unique<FormJian>())
{
    if (ending == Ending::Recorded)
        m_form->setEndProcess([this](int code) {
            ++EndCalls;
            LastExitCode = code;
        });
    m_form->show();
    m_form->activateWindow();
    (void)QTest::qWaitForWindowActive(m_form.get());
}

FormDriver::~FormDriver()
{
    m_form->hide();
}

QLabel* FormDriver::label(const char* name) const
{
    return find<QLabel>(name);
}

QColor FormDriver::labelColour(const char* name) const
{
    return label(name)->palette().color(QPalette::WindowText);
}

void FormDriver::settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    if (!m_form->isActiveWindow() && m_form->isVisible()) {
        m_form->activateWindow();
        (void)QTest::qWaitForWindowActive(m_form.get());
    }
}

void FormDriver::click(const char* name)
{
    QWidget* widget = find(name);
    Q_ASSERT(widget);
    // Near the left edge: on the indicator of an option or check box, inside
    // a field or a button.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    settle();
}

void FormDriver::clickTab(int page)
{
    QTabBar* bar = find<SSTab>("SSTab1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    settle();
}

void FormDriver::typeInto(const char* fieldName, const QString& text)
{
    click(fieldName);
    QLineEdit* target = field(fieldName);
    target->selectAll();
    if (text.isEmpty())
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Delete);
    else
        TypeText(target, text);
}

void FormDriver::enter(const char* fieldName, const QString& text)
{
    typeInto(fieldName, text);
    press(Qt::Key_Tab);
}

void FormDriver::prepare(const QStringList& clicks, const QStringList& fields, const QStringList& texts)
{
    for (const QString& name : clicks)
        click(name.toLatin1());
    for (qsizetype i = 0; i < fields.size(); ++i)
        enter(fields[i].toLatin1(), texts.value(i));
}

void FormDriver::press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_form->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    settle();
}

bool FormDriver::pressAccessKey(int key, const char* buttonName)
{
    auto* button = find<QAbstractButton>(buttonName);
    if (!button)
        return false;
    // The spy is connected after the window's handler, so its count rises
    // once the handler has returned.
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    press(key, Qt::AltModifier);
    return !clicks.isEmpty() || clicks.wait(5000);
}

int FormDriver::page() const
{
    return find<SSTab>("SSTab1")->pageIndex();
}

QString FormDriver::focusName() const
{
    QWidget* focus = m_form->focusWidget();
    return focus ? focus->objectName() : QString();
}

QVector<SeenBox> FormDriver::takeBoxes()
{
    settle();
    QVector<SeenBox> boxes;
    boxes.swap(m_closer.Boxes);
    return boxes;
}

}  // namespace kestrova::testing
