#include "taborder.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QWidget>

namespace kestrova {

namespace {

// An option whose group already has a selected option: Tab passes it by and
// the arrow keys reach it instead.
bool IsUnselectedOptionOfAnsweredGroup(const QWidget* widget)
{
    const auto* option = qobject_cast<const QRadioButton*>(widget);
    if (!option || option->isChecked())
        return false;
    if (const QButtonGroup* group = option->group())
        return group->exclusive() && group->checkedButton();
    if (!option->autoExclusive() || !option->parentWidget())
        return false;
    const auto siblings = option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (const QRadioButton* sibling : siblings)
        if (sibling->autoExclusive() && sibling->isChecked())
            return true;
    return false;
}

bool IsTabStop(const QWidget* widget, const QWidget* window)
{
    return widget->window() == window && widget->isVisible() && widget->isEnabled() && !widget->focusProxy()
           && (widget->focusPolicy() & Qt::TabFocus) && !IsUnselectedOptionOfAnsweredGroup(widget);
}

}  // namespace

QWidget* NextTabStop(QWidget* from, bool forward)
{
    const QWidget* window = from->window();
    QWidget* candidate = from;
    do {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (IsTabStop(candidate, window))
            return candidate;
    } while (candidate != from);
    return nullptr;
}

}  // namespace kestrova
