#include "report/facecut.h"

// The one place that uses HarfBuzz's subsetter; a build without it compiles
// facecut_none.cpp instead. Where the full face lies is the platform's
// matter (fullface.h).

#include "report/fullface.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <map>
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
using Font = std::unique_ptr<hb_font_t, Deleter<hb_font_t, hb_font_destroy>>;
using Input = std::unique_ptr<hb_subset_input_t, Deleter<hb_subset_input_t, hb_subset_input_destroy>>;

// The unified ideographs rather than a radical or a compatibility form that
// the face draws with the same glyph.
bool IsUnifiedIdeograph(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x20000 && c <= 0x3134F);
}

// The characters the face has, one to a glyph.
std::set<char32_t> OneCharacterPerGlyph(hb_face_t* face, const std::set<char32_t>& characters)
{
    const Font font(hb_font_create(face));
    std::map<hb_codepoint_t, char32_t> byGlyph;
    for (const char32_t c : characters) {
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(font.get(), c, &glyph) || glyph == 0)
            continue;
        const auto [at, added] = byGlyph.emplace(glyph, c);
        if (!added && IsUnifiedIdeograph(c) && !IsUnifiedIdeograph(at->second))
            at->second = c;
    }
    std::set<char32_t> kept;
    for (const auto& entry : byGlyph)
        kept.insert(entry.second);
    return kept;
}

void AppendBigEndian(QByteArray& bytes, unsigned value)
{
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
    bytes.append(static_cast<char>(value & 0xFF));
}

// A name table of the given names (Windows, Unicode, US English), with the
// source's copyright, trademark and licence: the font's licence asks a
// modified version to go by another name and to keep those.
QByteArray NameTable(hb_face_t* source, const QString& family, const QString& style, const QString& postScriptName)
{
    std::map<unsigned, QString> names = {{1, family}, {2, style}, {3, postScriptName},
                                         {4, family + QLatin1Char(' ') + style}, {6, postScriptName}};
    for (const hb_ot_name_id_t kept : {HB_OT_NAME_ID_COPYRIGHT, HB_OT_NAME_ID_TRADEMARK, HB_OT_NAME_ID_LICENSE,
                                       HB_OT_NAME_ID_LICENSE_URL}) {
        const hb_language_t english = hb_language_from_string("en", -1);
        unsigned length = hb_ot_name_get_utf16(source, kept, english, nullptr, nullptr);
        std::vector<uint16_t> text(length + 1);
        ++length;
        hb_ot_name_get_utf16(source, kept, english, &length, text.data());
        if (length > 0)
            names[kept] = QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), length);
    }
    QByteArray records;
    QByteArray strings;
    for (const auto& [id, text] : names) {
        const auto offset = static_cast<unsigned>(strings.size());
        for (const QChar unit : text)
            AppendBigEndian(strings, unit.unicode());
        for (const unsigned field : {3U, 1U, 0x409U, id, static_cast<unsigned>(strings.size()) - offset, offset})
            AppendBigEndian(records, field);
    }
    QByteArray table;
    AppendBigEndian(table, 0);
    AppendBigEndian(table, static_cast<unsigned>(names.size()));
    AppendBigEndian(table, static_cast<unsigned>(6 + records.size()));
    return table + records + strings;
}

Blob BlobOf(const QByteArray& bytes)
{
    return Blob(hb_blob_create(bytes.constData(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_DUPLICATE,
                               nullptr, nullptr));
}

// The cut face with its name table replaced.
QByteArray Renamed(hb_face_t* cut, const QByteArray& names)
{
    const Blob cutBytes(hb_face_reference_blob(cut));
    const Face parsed(hb_face_create(cutBytes.get(), 0));
    const Face built(hb_face_builder_create());
    unsigned count = hb_face_get_table_tags(parsed.get(), 0, nullptr, nullptr);
    std::vector<hb_tag_t> tags(count);
    hb_face_get_table_tags(parsed.get(), 0, &count, tags.data());
    tags.resize(count);
    for (const hb_tag_t tag : tags) {
        if (tag == HB_TAG('n', 'a', 'm', 'e'))
            continue;
        const Blob table(hb_face_reference_table(parsed.get(), tag));
        hb_face_builder_add_table(built.get(), tag, table.get());
    }
    hb_face_builder_add_table(built.get(), HB_TAG('n', 'a', 'm', 'e'), BlobOf(names).get());
    const Blob bytes(hb_face_reference_blob(built.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(bytes.get(), &length);
    return QByteArray(data, static_cast<qsizetype>(length));
}

}  // namespace

std::optional<CutFace> CutInstalledFace(FaceWeight weight, const std::set<char32_t>& characters,
                                        const QString& family, const QString& postScriptName)
{
    const std::optional<FaceFile> file = FindFullFace(weight);
    if (!file)
        return std::nullopt;
    const Blob bytes(hb_blob_create_from_file_or_fail(file->Path.constData()));
    if (!bytes)
        return std::nullopt;
    const Face source(hb_face_create(bytes.get(), file->Index));
    if (hb_face_get_glyph_count(source.get()) == 0)
        return std::nullopt;
    CutFace cut;
    cut.Characters = OneCharacterPerGlyph(source.get(), characters);
    const Input input(hb_subset_input_create_or_fail());
    if (!input)
        return std::nullopt;
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    for (const char32_t c : cut.Characters)
        hb_set_add(unicodes, c);
    hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const hb_tag_t tag : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('v', 'h', 'e', 'a'), HB_TAG('v', 'm', 't', 'x'),
                               HB_TAG('V', 'O', 'R', 'G')})
        hb_set_add(dropped, tag);
    hb_set_t* features = hb_subset_input_set(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG);
    hb_set_clear(features);
    hb_set_add(features, HB_TAG('k', 'e', 'r', 'n'));
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    const Face subset(hb_subset_or_fail(source.get(), input.get()));
    if (!subset)
        return std::nullopt;
    const QString style = QLatin1String(weight == FaceWeight::Bold ? "Bold" : "Regular");
    cut.Data = Renamed(subset.get(), NameTable(source.get(), family, style, postScriptName));
    return cut;
}

}  // namespace kestrova
