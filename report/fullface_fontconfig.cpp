#include "report/fullface.h"

#include <fontconfig/fontconfig.h>

namespace kestrova {

// The system's own fonts only: the program adds faces of that family name
// (the window's built-in cut) which hold a few characters.
std::optional<FaceFile> FindFullFace(FaceWeight weight)
{
    FcFontSet* systemFonts = FcConfigGetFonts(nullptr, FcSetSystem);
    if (systemFonts == nullptr)
        return std::nullopt;
    // By weight, not by style name: the family's other weights (Black,
    // DemiLight, Light, Medium, Thin, where installed) give "Regular" as a
    // second style name, and the first one listed would be cut instead.
    const int fcWeight = weight == FaceWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, FullFamily, FC_WEIGHT, FcTypeInteger,
                                        fcWeight, nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* found = FcFontSetList(nullptr, &systemFonts, 1, pattern, objects);
    std::optional<FaceFile> face;
    for (int i = 0; found != nullptr && i < found->nfont && !face; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch
            && FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index) == FcResultMatch && index >= 0)
            face = FaceFile{QByteArray(reinterpret_cast<const char*>(file)), static_cast<unsigned>(index)};
    }
    if (found != nullptr)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return face;
}

}  // namespace kestrova
