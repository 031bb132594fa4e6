#pragma once

// Where the full Noto Sans CJK SC of a weight lies, to be cut from: the
// system's fonts through fontconfig on Linux (fullface_fontconfig.cpp), the
// program's own copy beside it or the system's fonts folder on Windows
// (fullface_windows.cpp).

#include "report/facecut.h"

#include <QByteArray>

#include <optional>

namespace kestrova {

inline constexpr const char* FullFamily = "Noto Sans CJK SC";

struct FaceFile {
    QByteArray Path;     // UTF-8
    unsigned Index = 0;  // of the face in a collection
};

std::optional<FaceFile> FindFullFace(FaceWeight weight);

}  // namespace kestrova
