#pragma once

#include <QString>

class QPushButton;

namespace kestrova {

// A caption as a screen reader should speak it: without its access key,
// which the reader announces on its own, and without the blanks that space
// out its characters on screen. "估  算(&H)" reads "估算", "退 出(&X)" "退出".
QString SpokenCaption(const QString& caption);

// Sets a button's caption and, with it, the name a screen reader speaks.
void SetButtonCaption(QPushButton* button, const QString& caption);

}  // namespace kestrova
