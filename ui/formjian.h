#pragma once

#include <QDialog>

namespace kestrova {

class FormJian : public QDialog {
    Q_OBJECT
public:
    explicit FormJian(QWidget* parent = nullptr);
};

}  // namespace kestrova
