#pragma once

// A face cut at run time out of the full Noto Sans CJK SC (the machine's, or
// on Windows the program's own copy: fullface.h) down to the characters of
// one document. Like the built-in sheet font it maps each
// glyph from one code point and has no substitution table: Qt's PDF writer
// names a glyph by the lowest code point that maps to it, so a glyph shared
// by 長 and the radical ⻑, or a substituted form, would read back as another
// character.

#include <QByteArray>
#include <QString>

#include <optional>
#include <set>

namespace kestrova {

enum class FaceWeight { Regular, Bold };

struct CutFace {
    QByteArray Data;               // an OpenType font, named as asked
    std::set<char32_t> Characters;  // the characters it draws
};

// Cuts the full face of that weight down to those of the
// characters it has, under the family and PostScript names given. Nothing
// when no such face is found, or when this build cuts no
// faces at run time.
std::optional<CutFace> CutInstalledFace(FaceWeight weight, const std::set<char32_t>& characters,
                                        const QString& family, const QString& postScriptName);

}  // namespace kestrova
