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

bool IsSelectedOption(const QWidget* widget)
{
    const auto* option = qobject_cast<const QRadioButton*>(widget);
    return option && option->isChecked();
}

// Qt moves the Tab flag of an option group to whichever option last took
// the focus, selected or not (a press dragged off an option before the
// release leaves it focused and unselected). The selected option stays the
// group's stop all the same, or the whole group would drop out of the order.
bool TakesTabFocus(const QWidget* widget)
{
    if (IsSelectedOption(widget))
        return widget->focusPolicy() != Qt::NoFocus;
    return (widget->focusPolicy() & Qt::TabFocus) && !IsUnselectedOptionOfAnsweredGroup(widget);
}

bool IsTabStop(const QWidget* widget, const QWidget* window)
{
    return widget->window() == window && widget->isVisible() && widget->isEnabled() && !widget->focusProxy()
           && TakesTabFocus(widget);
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
