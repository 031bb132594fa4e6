#!/usr/bin/env python3
"""Fails when a source includes a header of a layer above its own.

    check_layers.py --source DIR [--qt-widgets-headers DIR]

The layers, lowest first: core and files (the operating system's file calls),
both pure C++ without Qt; calculations (pure C++, one folder each: formulas,
description, sheet, tables, proposal); the built-in faces' seam
(fonts/faceinstall.*) and report (Qt Gui); jobs (pure C++, the tables'
calculations that the command-line tool and the window share, a
calculation's own job in its folder: calculations/<name>/<...>job.cpp); cli (Qt Gui,
through report); then the window: fonts/ownfonts.* and printing, then ui, which may use both (Qt
Widgets); app (the program's main(), may use all). Each rule lists the folders a folder's sources may
include from, and which Qt modules they may use. A quoted include is taken
from the project's root ("ui/sheetwindow.h") or, failing that, from the
including file's own folder ("fieldedit.h"). With --qt-widgets-headers (the
QtWidgets include folder), an include of a Qt Widgets header outside the
window's layers is reported too.

Prints one line for each include that climbs, and exits 1 if there is any.
"""

import argparse
import os
import re
import sys

# The parts of the tree, by path prefix, longest first where they overlap.
PARTS = [
    ("fonts/faceinstall", "faces"),
    ("fonts/", "windowfonts"),
    ("core/", "core"),
    ("calculations/", "calculations"),
    ("files/", "files"),
    ("report/", "report"),
    ("jobs/", "jobs"),
    ("cli/", "cli"),
    ("printing/", "printing"),
    ("ui/", "ui"),
    ("app/", "app"),
]

# What each part may include, and whether it may use Qt and Qt Widgets.
RULES = {
    "core": ({"core"}, False, False),
    "calculations": ({"core", "calculations"}, False, False),
    "files": ({"files"}, False, False),
    "faces": ({"faces"}, True, False),
    "report": ({"core", "files", "calculations", "faces", "report"}, True, False),
    "jobs": ({"core", "calculations", "jobs"}, False, False),
    "cli": ({"core", "files", "calculations", "report", "jobs", "cli"}, True, False),
    "printing": ({"printing"}, True, True),
    "windowfonts": ({"faces", "windowfonts"}, True, True),
    "ui": ({"core", "files", "calculations", "report", "jobs", "windowfonts", "printing", "ui"}, True, True),
    "app": ({"core", "files", "calculations", "report", "faces", "jobs", "windowfonts", "printing", "ui", "app"}, True, True),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
SOURCE_SUFFIXES = (".cpp", ".h")


# A calculation's job of the command-line tool sits in the calculation's
# folder, and in the jobs' layer.
CALCULATION_JOB = re.compile(r"calculations/[^/]+/[^/]*job\.cpp$")


def part_of(path):
    if CALCULATION_JOB.match(path):
        return "jobs"
    for prefix, part in PARTS:
        if path.startswith(prefix):
            return part
    return None


def resolved(root, including, name):
    """The project path a quoted include names, or None if outside the project."""
    if os.path.isfile(os.path.join(root, name)):
        return os.path.normpath(name)
    sibling = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if os.path.isfile(os.path.join(root, sibling)):
        return sibling
    return None


def qt_module_of(header, widgets_headers):
    """'widgets', 'qt' or None for a system include."""
    if header.startswith("QtWidgets/"):
        return "widgets"
    if widgets_headers and re.fullmatch(r"Q\w+", header) and os.path.isfile(os.path.join(widgets_headers, header)):
        return "widgets"
    if re.match(r"Q[A-Z]\w*$|Qt\w*/", header):
        return "qt"
    return None


def sources(root):
    """The project paths of the sources of every part."""
    for top in sorted({prefix.split("/")[0] for prefix, _ in PARTS}):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for file_name in files:
                if file_name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, file_name), root)


def climbs(root, widgets_headers):
    for path in sources(root):
        part = part_of(path)
        if part is None:
            continue
        allowed, qt, widgets = RULES[part]
        with open(os.path.join(root, path), encoding="utf-8") as source:
            text = source.read()
        for kind, name in INCLUDE.findall(text):
            if kind == '"':
                target = resolved(root, path, name)
                target_part = part_of(target) if target else None
                if target_part is not None and target_part not in allowed:
                    yield f"{path}: includes {target} ({target_part}, a layer {part} may not use)"
                continue
            module = qt_module_of(name, widgets_headers)
            if module == "widgets" and not widgets:
                yield f"{path}: includes <{name}> (Qt Widgets, which {part} may not use)"
            elif module is not None and not qt:
                yield f"{path}: includes <{name}> (Qt, which {part} may not use)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--qt-widgets-headers")
    arguments = parser.parse_args()
    found = sorted(climbs(arguments.source, arguments.qt_widgets_headers))
    for line in found:
        print(line)
    if found:
        sys.exit(1)
    print("no include climbs a layer")


if __name__ == "__main__":
    main()
