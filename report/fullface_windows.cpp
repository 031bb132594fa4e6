#include "report/fullface.h"

// Windows has no fontconfig and often no Noto Sans CJK SC: the package
// carries the collections Debian's fonts-noto-cjk installs, in fonts/ beside
// the program, so that a sheet prints the same on every machine. The
// system's copy (installed for all users or for one) comes after it.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <hb-ot.h>
#include <hb.h>

#include <memory>
#include <vector>

namespace kestrova {

namespace {

template <typename T, void (*Destroy)(T*)>
struct Deleter {
    void operator()(T* object) const { Destroy(object); }
};
using Blob = std::unique_ptr<hb_blob_t, Deleter<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, Deleter<hb_face_t, hb_face_destroy>>;

QStringList CandidateFiles(FaceWeight weight)
{
    const QString style = QLatin1String(weight == FaceWeight::Bold ? "Bold" : "Regular");
    const QString collection = QStringLiteral("NotoSansCJK-%1.ttc").arg(style);
    const QString regional = QStringLiteral("NotoSansCJKsc-%1.otf").arg(style);
    const QStringList folders = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"),
        QStandardPaths::writableLocation(QStandardPaths::FontsLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/Microsoft/Windows/Fonts"),
    };
    QStringList files;
    for (const QString& folder : folders)
        if (!folder.isEmpty())
            files << QDir(folder).filePath(collection) << QDir(folder).filePath(regional);
    return files;
}

QString FamilyName(hb_face_t* face)
{
    const hb_language_t english = hb_language_from_string("en", -1);
    unsigned length = hb_ot_name_get_utf16(face, HB_OT_NAME_ID_FONT_FAMILY, english, nullptr, nullptr);
    std::vector<uint16_t> text(length + 1);
    ++length;
    hb_ot_name_get_utf16(face, HB_OT_NAME_ID_FONT_FAMILY, english, &length, text.data());
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), length);
}

// The face of the family in a font file or collection.
std::optional<unsigned> FamilyIndex(const QByteArray& path)
{
    const Blob bytes(hb_blob_create_from_file_or_fail(path.constData()));
    if (!bytes)
        return std::nullopt;
    const unsigned count = hb_face_count(bytes.get());
    for (unsigned index = 0; index < count; ++index) {
        const Face face(hb_face_create(bytes.get(), index));
        if (FamilyName(face.get()) == QLatin1String(FullFamily))
            return index;
    }
    return std::nullopt;
}

}  // namespace

std::optional<FaceFile> FindFullFace(FaceWeight weight)
{
    for (const QString& file : CandidateFiles(weight)) {
        if (!QFileInfo(file).isFile())
            continue;
        // HarfBuzz opens a UTF-8 name with the wide-character call: a
        // Chinese install folder is found too.
        const QByteArray path = QDir::toNativeSeparators(file).toUtf8();
        if (const std::optional<unsigned> index = FamilyIndex(path))
            return FaceFile{path, *index};
    }
    return std::nullopt;
}

}  // namespace kestrova
