#include "sstab.h"

namespace kestrova {

SSTab::SSTab(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("SSTab1"));
    setUsesScrollButtons(false);
    connect(this, &QTabWidget::currentChanged, this, &SSTab::pageChanged);
}

}  // namespace kestrova
