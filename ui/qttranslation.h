#pragma once

namespace kestrova {

// Qt's own texts (the OK of a message box, a field's context menu, the tab
// bar's scroll buttons) in Chinese, whatever the user's locale: the rest of
// the interface is Chinese too. Installs Qt's zh_CN translation once; where
// it is not installed those texts stay English.
void InstallQtTranslation();

}  // namespace kestrova
