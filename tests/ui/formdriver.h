#pragma once

// Drives a real FormJian the way a user does: by object name, with mouse
// clicks and key presses, closing every message box it opens and noting
// what the box said.

#include "calculations/list.h"
#include "ui/formjian.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

class QAbstractButton;
class QDialog;
class QLabel;

namespace kestrova::testing {

// The control that shows one of a calculation's inputs or results, by the
// member of the calculation's record it shows, as its description says:
// KeyField("Torque") is the key page's torque field. Throws
// std::logic_error for a member that no field of the page shows.
constexpr const char* FieldName(const CalculationDescription& calculation, std::string_view member)
{
    if (const FieldDescription* field = calculation.fieldOfMember(member))
        return field->Name;
    if (const ResultDescription* result = calculation.resultOfMember(member))
        return result->Name;
    throw std::logic_error("no field of the page shows this member");
}
constexpr const char* SplineField(std::string_view member) { return FieldName(SplineDescription, member); }
constexpr const char* KeyField(std::string_view member) { return FieldName(KeyDescription, member); }
constexpr const char* ShaftField(std::string_view member) { return FieldName(ShaftDescription, member); }

struct SeenBox {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon;
};

// The one way the window tests wait for a modal window: polled from inside
// the event loop of the call that opened it (exec returns only when the
// window closes), and acted on once it is shown on screen, since a click
// sent before the server has mapped the window can be lost.
//
// Once (by name): the named dialog, once it is also the active window and
// takes keys, with a deadline, as a busy machine may take seconds. A dialog
// not open by then is not acted on, and one not ready by then is closed, so
// that the test goes on to fail on acted() instead of hanging.
// Every (by pick): each modal window the pick accepts, for as long as the
// watch lives; the window's own exec waits for it, and a test that expects
// one checks what was seen.
class ModalWatch : public QObject {
public:
    static constexpr int DeadlineMs = 30000;
    ModalWatch(const char* dialogName, std::function<void(QDialog*)> act);
    // The modal window to act on, or null.
    using Pick = std::function<QWidget*(QWidget* modal)>;
    ModalWatch(Pick pick, std::function<void(QWidget*)> act);
    template <typename Window>
    static std::unique_ptr<ModalWatch> every(std::function<void(Window*)> act)
    {
        return std::make_unique<ModalWatch>([](QWidget* modal) -> QWidget* { return qobject_cast<Window*>(modal); },
                                            [act](QWidget* window) { act(static_cast<Window*>(window)); });
    }
    bool acted() const { return m_acted; }

private:
    void look();
    Pick m_pick;
    std::function<void(QWidget*)> m_act;
    bool m_once;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
    bool m_acted = false;
    bool m_acting = false;
};

// Waits, with the watch's deadline, until the dialog is no longer shown;
// false when it is still open then.
bool WaitUntilClosed(const QDialog* dialog);

// Closes each modal message box once it is on screen, with its OK button.
class BoxCloser {
public:
    BoxCloser();
    QVector<SeenBox> Boxes;
    std::function<void(const SeenBox&)> OnBox;  // called before the box is closed

private:
    void close(QMessageBox* box);
    std::unique_ptr<ModalWatch> m_watch;
};

class FormDriver {
public:
    // Recorded: the window's way of ending the program is replaced by a
    // counter. Real: the window really ends the process.
    enum class Ending { Recorded, Real };
    explicit FormDriver(Ending ending = Ending::Recorded);
    ~FormDriver();

    FormJian& form() { return *m_form; }
    template <typename Widget = QWidget>
    Widget* find(const char* name) const
    {
        return m_form->findChild<Widget*>(QString::fromLatin1(name));
    }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    QString text(const char* name) const { return field(name)->text(); }
    QLabel* label(const char* name) const;
    // The colour a label's caption is drawn in.
    QColor labelColour(const char* name) const;

    // Clicks a control the way a mouse does, and lets the events it causes run.
    void click(const char* name);
    void clickTab(int page);
    // Clicks into a field, types a text over its selected content, and
    // leaves it with Tab.
    void enter(const char* fieldName, const QString& text);
    // Puts a text into a field without leaving it: the focus stays there.
    void typeInto(const char* fieldName, const QString& text);
    // Clicks the controls in turn, then enters each text into its field.
    void prepare(const QStringList& clicks, const QStringList& fields = {}, const QStringList& texts = {});
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses Alt with an access key and waits until the button it clicks
    // (after a short press animation) has handled the click. False when no
    // click came.
    bool pressAccessKey(int key, const char* buttonName);
    void settle();

    int page() const;
    QString focusName() const;
    QVector<SeenBox> takeBoxes();
    void onEachBox(std::function<void(const SeenBox&)> listener) { m_closer.OnBox = std::move(listener); }

    int EndCalls = 0;
    int LastExitCode = -1;

private:
    std::unique_ptr<FormJian> m_form;
    BoxCloser m_closer;
};

}  // namespace kestrova::testing
