#pragma once

#include <QString>

class QWidget;

namespace kestrova {

// Modal message boxes with one OK button. Every box is titled with the
// program title unless it names another.
inline const QString ProgramTitle = QStringLiteral("Kestrova");

void ShowWarning(QWidget* parent, const QString& text);
void ShowCritical(QWidget* parent, const QString& text);
void ShowInformation(QWidget* parent, const QString& title, const QString& text);

// A warning about a field's value; once it is closed the field has the focus.
void WarnAndFocus(QWidget* field, const QString& text);

// Gives the focus to a control, first making its window active again where
// a closed message box left it inactive (a focus change in an inactive
// window is only recorded, not made).
void FocusAfterBox(QWidget* control);

}  // namespace kestrova
