#!/usr/bin/env python3
"""Cuts the faces the window draws its own texts in down to those texts.

    make_font_subset.py --source FILE --face FAMILY --output FILE [--ascii-only]
                        [--qt-translation QM_FILE --qt-context NAME...] [TEXT_FILE...]

Keeps printable ASCII and every other character that occurs in the text files
(the window's sources), with the face's hinting, metrics, names and layout
features, so that what is kept draws exactly as the installed face draws it.
Fails when the face lacks one of those characters, rather than leave it to be
drawn as a box. --ascii-only keeps printable ASCII alone (the banner).

--qt-translation adds the translations of the named contexts of a Qt
translation file: the texts Qt itself puts in the program's windows (the
buttons of a message box, the menu of a field) once its Chinese translation
is loaded.
"""

import argparse
import struct
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont


def face_from(path, family):
    """The face named FAMILY in a font file or collection."""
    if path.endswith((".ttc", ".otc")):
        faces = TTCollection(path).fonts
    else:
        faces = [TTFont(path)]
    for face in faces:
        if face["name"].getDebugName(1) == family:
            return face
    sys.exit(f"{path} holds no face named {family!r}")


def characters_of(text_files):
    """Printable ASCII, and the other printable characters of the files."""
    wanted = {chr(code) for code in range(0x20, 0x7F)}
    for name in text_files:
        with open(name, encoding="utf-8") as text:
            wanted.update(c for c in text.read() if ord(c) > 0x7E and c.isprintable())
    return wanted


QM_MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")


def qt_translations(path, contexts):
    """The translated texts of the given contexts in a compiled .qm file."""
    with open(path, "rb") as qm:
        data = qm.read()
    if not data.startswith(QM_MAGIC):
        sys.exit(f"{path} is not a Qt translation file")
    messages = b""
    position = len(QM_MAGIC)
    while position < len(data):
        tag = data[position]
        (length,) = struct.unpack(">I", data[position + 1:position + 5])
        if tag == 0x69:  # the messages
            messages = data[position + 5:position + 5 + length]
        position += 5 + length
    texts, message, position = [], {}, 0
    while position < len(messages):
        tag = messages[position]
        position += 1
        if tag == 1:  # end of a message
            if message.get("context") in contexts:
                texts.extend(message.get("translations", []))
            message = {}
        elif tag in (2, 5):  # a 4-byte number: a hash, an obsolete field
            position += 4
        elif tag in (3, 6, 7, 8):  # translation, source, context, comment
            (length,) = struct.unpack(">I", messages[position:position + 4])
            value = messages[position + 4:position + 4 + (0 if length == 0xFFFFFFFF else length)]
            position += 4 + len(value)
            if tag == 3:
                message.setdefault("translations", []).append(value.decode("utf-16-be"))
            elif tag == 7:
                message["context"] = value.decode("utf-8")
        else:
            sys.exit(f"{path}: unknown record {tag} in the messages")
    return texts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--face", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--ascii-only", action="store_true")
    parser.add_argument("--qt-translation")
    parser.add_argument("--qt-context", action="append", default=[])
    parser.add_argument("texts", nargs="*")
    arguments = parser.parse_args()

    face = face_from(arguments.source, arguments.face)
    wanted = characters_of([] if arguments.ascii_only else arguments.texts)
    if arguments.qt_translation:
        for text in qt_translations(arguments.qt_translation, set(arguments.qt_context)):
            wanted.update(c for c in text if c.isprintable())
    covered = face.getBestCmap()
    missing = sorted(c for c in wanted if ord(c) not in covered)
    if missing:
        sys.exit(f"{arguments.face} lacks {''.join(missing)!r}")

    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.legacy_kern = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in wanted))
    subsetter.subset(face)
    # Fixed dates, so that the same texts always give the same bytes.
    face["head"].created = face["head"].modified = 0
    face.save(arguments.output, reorderTables=True)


if __name__ == "__main__":
    main()
