#!/usr/bin/env python3
"""Writes jobs/gb18030mapping.cpp, GB18030's mapping to Unicode as glibc's
iconv has it (GB18030-2005), for kestrova-calc's own decoder: Windows (and
Wine, which lacks code page 54936) then read GB18030 tables as Linux does.

    python3 tools/make_gb18030_mapping.py jobs/gb18030mapping.cpp

Run on Linux with glibc; tests/cli/gb18030_test.cpp checks the result
against iconv over every code."""
import ctypes
import ctypes.util
import sys

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                       ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
converter = libc.iconv_open(b"UTF-32LE", b"GB18030")
if converter in (None, ctypes.c_void_p(-1).value):
    sys.exit("iconv has no GB18030")


def decode(code):
    """The one code point the bytes stand for, or None."""
    source = ctypes.c_char_p(code)
    source_left = ctypes.c_size_t(len(code))
    buffer = ctypes.create_string_buffer(16)
    target = ctypes.c_char_p(ctypes.addressof(buffer))
    target_left = ctypes.c_size_t(16)
    libc.iconv(converter, None, None, None, None)
    done = libc.iconv(converter, ctypes.byref(source), ctypes.byref(source_left), ctypes.byref(target),
                      ctypes.byref(target_left))
    if done == ctypes.c_size_t(-1).value or source_left.value != 0 or target_left.value != 12:
        return None
    return int.from_bytes(buffer.raw[:4], "little")


TRAILS = list(range(0x40, 0x7F)) + list(range(0x80, 0xFF))
two_byte = []
for lead in range(0x81, 0xFF):
    for trail in TRAILS:
        point = decode(bytes([lead, trail]))
        if point is None:
            sys.exit(f"{lead:02X}{trail:02X}: not one character")
        two_byte.append(point)

# The four-byte codes of the BMP, 81308130 to 8431A439, by their linear
# index: runs of consecutive code points.
BMP_CODES = 39420
runs = []
for index in range(BMP_CODES):
    first, rest = divmod(index, 12600)
    second, rest = divmod(rest, 1260)
    third, fourth = divmod(rest, 10)
    point = decode(bytes([0x81 + first, 0x30 + second, 0x81 + third, 0x30 + fourth]))
    if point is None:
        continue
    if runs and runs[-1][0] + runs[-1][2] == index and runs[-1][1] + runs[-1][2] == point:
        runs[-1][2] += 1
    else:
        runs.append([index, point, 1])

with open(sys.argv[1], "w", encoding="utf-8") as out:
    out.write("// Made by tools/make_gb18030_mapping.py from glibc's iconv: not edited by hand.\n")
    out.write('#include "gb18030mapping.h"\n\nnamespace kestrova::cli::gb18030 {\n\n')
    out.write("const std::array<char32_t, TwoByteCodes> TwoByte = {\n")
    for start in range(0, len(two_byte), 12):
        out.write("    " + ", ".join(f"0x{point:04X}" for point in two_byte[start:start + 12]) + ",\n")
    out.write("};\n\n")
    out.write("const std::array<FourByteRun, FourByteRunCount> FourByteRuns = {{\n")
    for index, point, length in runs:
        out.write(f"    {{{index}, 0x{point:04X}, {length}}},\n")
    out.write("}};\n\n}  // namespace kestrova::cli::gb18030\n")
print(f"{len(two_byte)} two-byte codes, {len(runs)} runs of four-byte codes")
