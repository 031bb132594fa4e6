#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QEvent;

namespace kestrova {

class FieldEdit;
class SSTab;
struct FieldRuleRow;
struct FormState;

// Validates an input field when the user leaves it. A rejected field warns,
// raises BadInput, brings its page to the front and takes the focus back.
//
// The check never runs inside the focus change itself: a message box opened
// there leaves the focus in a broken state. It is queued instead, and run
// before the next mouse release or key press reaches the window, so that a
// click or keystroke that left a bad field is swallowed by its rejection,
// as it would be by a box that opened at once.
//
// The check lets pending events run before it judges, and a window system
// may already hold the rest of the user's click or keystroke by then: the
// release of the press that left the field. Input for the window that
// arrives while a check runs is held back; it is delivered once the check
// has accepted its field, and dropped when it rejected it. So a quick click
// acts exactly as a slow one: after the verdict, or not at all.
class FieldGuard : public QObject {
    Q_OBJECT
public:
    FieldGuard(QWidget* form, SSTab* tabs, FormState& state);
    ~FieldGuard() override;

    void watch(FieldEdit* field, const FieldRuleRow& rule);

    // Runs the checks still queued, now. True when none of them rejected.
    bool validatePending();

    // The numeric test of a field text. Lets pending events run first; a text
    // that is not a number raises BadInput and shows the message for it.
    bool IsValidNumber(const QString& text);

    // Off while the window goes away, so that its last focus moves judge nothing.
    void setActive(bool active) { m_active = active; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fieldLeft(FieldEdit* field);
    bool validate(FieldEdit* field, const FieldRuleRow& rule);
    void takeFocusBack(FieldEdit* field, int page);
    bool holdsBack(QObject* watched, const QEvent* event) const;
    void releaseHeldInput(bool deliver);

    struct HeldInput {
        QPointer<QObject> Receiver;
        std::unique_ptr<QEvent> Event;
    };

    QWidget* m_form;
    SSTab* m_tabs;
    FormState& m_state;
    QHash<FieldEdit*, const FieldRuleRow*> m_rules;
    QList<FieldEdit*> m_pending;
    std::vector<HeldInput> m_held;
    bool m_validating = false;
    bool m_active = true;
};

}  // namespace kestrova
