#pragma once

#include <QString>

namespace kestrova {

// The two captions of the Check/Estimate button, with its access key H.
inline const QString CheckCaption = QStringLiteral("校  核(&H)");
inline const QString EstimateCaption = QStringLiteral("估  算(&H)");

}  // namespace kestrova
