#include "messages.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace kestrova {

namespace {

// The width a title bar needs to show the whole title beside the window's
// icon and its buttons. The program's font in bold is at least as large as
// the title fonts of the usual window managers; the icon, three buttons and
// their padding take about six line heights.
int TitleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

// QMessageBox sizes itself each time it is shown or laid out again: it wraps
// a text wider than about 500 px, which broke the About box's long lines, and
// leaves its title only the title's width plus 50 px, which the window
// manager's icon and buttons outgrow: a short warning showed "Ke…a". This box
// keeps each line of its text whole wherever the screen has room for it, and
// is at least as wide as its title bar needs.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
            fitTextAndTitle();
        return handled;
    }

private:
    QLabel* textLabel() const
    {
        for (QLabel* label : findChildren<QLabel*>()) {
            if (label->text() == text())
                return label;
        }
        return nullptr;
    }

    int layoutMinimumWidth() const
    {
        layout()->activate();
        return layout()->totalMinimumSize().width();
    }

    void fitTextAndTitle()
    {
        if (!isVisible())
            return;
        int width = this->width();
        QLabel* label = textLabel();
        if (label && label->wordWrap()) {
            label->setWordWrap(false);
            const int unwrapped = layoutMinimumWidth();
            if (unwrapped <= screen()->availableGeometry().width())
                width = qMax(width, unwrapped);
            else
                label->setWordWrap(true);
        }
        width = qMax(width, TitleBarWidth(windowTitle()));
        layout()->activate();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(width, height);
        // As QMessageBox itself does: the size is settled, the layout needs no second pass.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    MessageBox box(icon, title, text, QMessageBox::Ok, parent);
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
