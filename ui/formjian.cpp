#include "formjian.h"

namespace kestrova {

FormJian::FormJian(QWidget* parent) : QDialog(parent) {}

}  // namespace kestrova
