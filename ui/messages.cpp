#include "messages.h"

#include <QMessageBox>
#include <QWidget>

namespace kestrova {

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("KestrovaMessage"));
    box.exec();
}

}  // namespace

void ShowWarning(QWidget* parent, const QString& text)
{
    ShowBox(parent, QMessageBox::Warning, ProgramTitle, text);
}

void ShowCritical(QWidget* parent, const QString& text)
{
    ShowBox(parent, QMessageBox::Critical, ProgramTitle, text);
}

void ShowInformation(QWidget* parent, const QString& title, const QString& text)
{
    ShowBox(parent, QMessageBox::Information, title, text);
}

void WarnAndFocus(QWidget* field, const QString& text)
{
    ShowWarning(field->window(), text);
    FocusAfterBox(field);
}

void FocusAfterBox(QWidget* control)
{
    QWidget* window = control->window();
    if (!window->isActiveWindow())
        window->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
}

}  // namespace kestrova
