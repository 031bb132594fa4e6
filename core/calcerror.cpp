#include "calcerror.h"

namespace kestrova {

const char* DescribeCalcError(CalcErrorKind kind) noexcept
{
    switch (kind) {
    case CalcErrorKind::TypeMismatch: return "类型不匹配";
    case CalcErrorKind::Overflow: return "溢出";
    case CalcErrorKind::DivisionByZero: return "除数为零";
    case CalcErrorKind::InvalidOperation: return "无效的浮点运算";
    case CalcErrorKind::IndexOutOfRange: return "下标越界";
    }
    return "运行时错误";
}

}  // namespace kestrova
