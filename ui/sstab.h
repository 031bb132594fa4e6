#pragma once

#include <QTabWidget>

namespace kestrova {

// The window's tab control: three tabs in one row, one container per page.
// pageChanged is raised whenever the page in front changes, whether the user
// or the program changed it.
class SSTab : public QTabWidget {
    Q_OBJECT
public:
    explicit SSTab(QWidget* parent = nullptr);

    int pageIndex() const { return currentIndex(); }
    void setPageIndex(int index) { setCurrentIndex(index); }

signals:
    void pageChanged(int index);
};

}  // namespace kestrova
