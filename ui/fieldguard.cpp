#include "fieldguard.h"

#include "calculations/fieldrules.h"
#include "fieldedit.h"
#include "formstate.h"
#include "messages.h"
#include "pageio.h"
#include "sstab.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QWidget>

namespace kestrova {

namespace {

// Sets a flag for as long as a validation runs, box and focus restore
// included; the focus moves it makes are not the user leaving a field.
class ValidationScope {
public:
    explicit ValidationScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ValidationScope() { m_flag = false; }
    ValidationScope(const ValidationScope&) = delete;
    ValidationScope& operator=(const ValidationScope&) = delete;

private:
    bool& m_flag;
};

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

// A held press, delivered later, no longer passes through the window's own
// click-to-focus handling; give the focus as that would have.
void GiveClickFocus(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)) {
            widget->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (widget->isWindow())
            return;
    }
}

// The widget an input event is for: its receiver, or the owner of a
// shortcut (Enter is one) that the keystroke matched.
QWidget* InputWidget(QObject* receiver)
{
    if (receiver->isWidgetType())
        return static_cast<QWidget*>(receiver);
    if (const auto* shortcut = qobject_cast<QShortcut*>(receiver))
        return qobject_cast<QWidget*>(shortcut->parent());
    return nullptr;
}

}  // namespace

FieldGuard::FieldGuard(QWidget* form, SSTab* tabs, FormState& state)
    : QObject(form), m_form(form), m_tabs(tabs), m_state(state)
{
    qApp->installEventFilter(this);
}

FieldGuard::~FieldGuard()
{
    qApp->removeEventFilter(this);
}

void FieldGuard::watch(FieldEdit* field, const FieldRuleRow& rule)
{
    m_rules.insert(field, &rule);
    connect(field, &FieldEdit::left, this, &FieldGuard::fieldLeft);
}

void FieldGuard::fieldLeft(FieldEdit* field)
{
    if (m_validating || !m_active || m_pending.contains(field))
        return;
    m_pending.append(field);
    QMetaObject::invokeMethod(this, &FieldGuard::validatePending, Qt::QueuedConnection);
}

bool FieldGuard::validatePending()
{
    // Called again from the events a check lets run: the check under way
    // gives the verdict.
    if (m_validating)
        return true;
    bool accepted = true;
    while (accepted && !m_pending.isEmpty() && m_active) {
        FieldEdit* field = m_pending.takeFirst();
        // A field that was disabled meanwhile cannot take the focus back and
        // is not judged while it stays so.
        if (field->isEnabled())
            accepted = validate(field, *m_rules.value(field));
    }
    if (!accepted)
        m_pending.clear();
    releaseHeldInput(accepted);
    return accepted;
}

bool FieldGuard::IsValidNumber(const QString& text)
{
    QCoreApplication::processEvents();
    if (IsNumericField(text)) {
        m_state.BadInput = false;
        return true;
    }
    m_state.BadInput = true;
    ShowWarning(m_form, QString::fromUtf8(NotNumericMessage));
    return false;
}

bool FieldGuard::validate(FieldEdit* field, const FieldRuleRow& rule)
{
    const ValidationScope scope(m_validating);
    if (!IsValidNumber(field->text())) {
        takeFocusBack(field, rule.Page);
        return false;
    }
    if (SatisfiesRule(rule.Rule, field->text().toStdString(), DecimalSeparator()))
        return true;
    ShowWarning(m_form, QString::fromUtf8(rule.Message));
    m_state.BadInput = true;
    takeFocusBack(field, rule.Page);
    return false;
}

void FieldGuard::takeFocusBack(FieldEdit* field, int page)
{
    if (!m_form->isActiveWindow())
        m_form->activateWindow();
    m_tabs->setPageIndex(page);
    FocusAfterBox(field);
    field->selectWholeText();
}

bool FieldGuard::holdsBack(QObject* watched, const QEvent* event) const
{
    if (!m_validating || !IsUserInput(event->type()))
        return false;
    const QWidget* widget = InputWidget(watched);
    return widget && widget->window() == m_form;
}

void FieldGuard::releaseHeldInput(bool deliver)
{
    std::vector<HeldInput> held;
    held.swap(m_held);
    if (!deliver)
        return;
    for (HeldInput& input : held) {
        if (!input.Receiver)
            continue;
        if (input.Event->type() == QEvent::MouseButtonPress && input.Receiver->isWidgetType())
            GiveClickFocus(static_cast<QWidget*>(input.Receiver.data()));
        QCoreApplication::postEvent(input.Receiver, input.Event.release());
    }
}

bool FieldGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (holdsBack(watched, event)) {
        m_held.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonRelease || type == QEvent::KeyPress) && !m_pending.isEmpty() && !m_validating
        && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_form)
        return !validatePending();
    return false;
}

}  // namespace kestrova
