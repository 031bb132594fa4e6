#!/usr/bin/env python3
"""Writes the characters a built-in face must hold, one line, sorted.

    list_characters.py --output FILE [--ascii]
                       [--qt-translation QM_FILE --qt-context NAME...] [TEXT_FILE...]

Takes the printable non-ASCII characters of the text files (the sources that
hold the texts drawn with the face): of a C++ source (.cpp, .h) only those of
its string and character literals, where every text it shows is, not those of
its comments; with --ascii printable ASCII too, and
with --qt-translation the translations of the named contexts of a Qt
translation file: the texts Qt itself puts in the program's windows (the
buttons of a message box, the menu of a field) once its Chinese translation
is loaded.

The file is written only when the characters differ from what it holds, so
that the cut that depends on it runs again only when a text brings or drops
a character, not on every change of a source.
"""

import argparse
import os
import re
import struct
import sys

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


CPP_SUFFIXES = (".cpp", ".h")
RAW_PREFIX = re.compile(r"(?:^|[^\w])(?:u8|[uUL])?R$")


def number_before(source, position):
    """Whether the token that ends at position is a number (1'000)."""
    start = position
    while start > 0 and (source[start - 1].isalnum() or source[start - 1] in "_'."):
        start -= 1
    return start < position and source[start].isdigit()


def cpp_literals(source):
    """The contents of the string and character literals of a C++ source."""
    literals, position, length = [], 0, len(source)
    while position < length:
        c = source[position]
        if source.startswith("//", position):
            end = source.find("\n", position)
            position = length if end < 0 else end
        elif source.startswith("/*", position):
            end = source.find("*/", position + 2)
            position = length if end < 0 else end + 2
        elif c == '"' and RAW_PREFIX.search(source[max(0, position - 4):position]):
            opening = source.find("(", position)
            closing = source.find(")" + source[position + 1:opening] + '"', opening)
            end = length if opening < 0 or closing < 0 else closing
            literals.append(source[opening + 1:end])
            position = end + len(source[position + 1:opening]) + 2
        elif c == '"' or (c == "'" and not number_before(source, position)):
            end = position + 1
            while end < length and source[end] != c and source[end] != "\n":
                end += 2 if source[end] == "\\" else 1
            literals.append(source[position + 1:end])
            position = end + 1
        else:
            position += 1
    return literals


def texts_of(name):
    with open(name, encoding="utf-8") as text:
        source = text.read()
    return cpp_literals(source) if name.endswith(CPP_SUFFIXES) else [source]


def characters(arguments):
    wanted = {chr(code) for code in range(0x20, 0x7F)} if arguments.ascii else set()
    for name in arguments.texts:
        for text in texts_of(name):
            wanted.update(c for c in text if ord(c) > 0x7E and c.isprintable())
    if arguments.qt_translation:
        for text in qt_translations(arguments.qt_translation, set(arguments.qt_context)):
            wanted.update(c for c in text if c.isprintable())
    return "".join(sorted(wanted)) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", required=True)
    parser.add_argument("--ascii", action="store_true")
    parser.add_argument("--qt-translation")
    parser.add_argument("--qt-context", action="append", default=[])
    parser.add_argument("texts", nargs="*")
    arguments = parser.parse_args()
    listed = characters(arguments)
    try:
        with open(arguments.output, encoding="utf-8") as old:
            if old.read() == listed:
                return
    except FileNotFoundError:
        pass
    # Two builds of the list may run at once (it is a source of more than
    # one target): the file is replaced whole.
    partial = f"{arguments.output}.{os.getpid()}"
    with open(partial, "w", encoding="utf-8") as new:
        new.write(listed)
    os.replace(partial, arguments.output)


if __name__ == "__main__":
    main()
