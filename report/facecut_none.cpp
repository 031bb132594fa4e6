#include "report/facecut.h"

// Builds without HarfBuzz's subsetter (-DKESTROVA_RUNTIME_SUBSET=OFF): every
// document is written with the built-in sheet font alone.

namespace kestrova {

std::optional<CutFace> CutInstalledFace(FaceWeight, const std::set<char32_t>&, const QString&, const QString&)
{
    return std::nullopt;
}

}  // namespace kestrova
