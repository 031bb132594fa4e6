#include "fieldguard.h"

#include "fieldedit.h"
#include "formstate.h"
#include "messages.h"
#include "pageio.h"
#include "sstab.h"

#include <QApplication>
#include <QEvent>

namespace kestrova {

namespace {

const QString NotANumberMessage = QStringLiteral("请输入一个有效数值!");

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
    while (!m_pending.isEmpty() && m_active) {
        FieldEdit* field = m_pending.takeFirst();
        // A field that was disabled meanwhile cannot take the focus back and
        // is not judged while it stays so.
        if (!field->isEnabled())
            continue;
        if (!validate(field, *m_rules.value(field))) {
            m_pending.clear();
            return false;
        }
    }
    return true;
}

bool FieldGuard::IsValidNumber(const QString& text)
{
    QCoreApplication::processEvents();
    if (IsNumericField(text)) {
        m_state.BadInput = false;
        return true;
    }
    m_state.BadInput = true;
    ShowWarning(m_form, NotANumberMessage);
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

bool FieldGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonRelease || type == QEvent::KeyPress) && !m_pending.isEmpty() && !m_validating
        && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_form)
        return !validatePending();
    return false;
}

}  // namespace kestrova
