#!/usr/bin/env python3
"""The characters a face must hold are those of the texts the sources show:
their string and character literals, never their comments.

    list_characters_test.py LIST_CHARACTERS_PY
"""

import os
import subprocess
import sys
import tempfile
import unittest

LISTER = None

# (what the case shows, a source, the characters listed)
CASES = [
    ("a line comment", '// 龘\nauto a = "甲";\n', "甲"),
    ("a block comment", '/* 龘\n 鑫 */ auto a = u8"乙";\n', "乙"),
    ("a comment opener inside a literal", 'auto a = "丙 // 丁";\n', "丁丙"),
    ("a literal opener inside a comment", '// "龘"\nauto a = "戊";\n', "戊"),
    ("an escaped quote", 'auto a = "己\\"庚";  // 龘\n', "己庚"),
    ("a raw string", 'auto a = R"x(辛 "// 壬")x"; // 龘\n', "壬辛"),
    ("a character literal", "auto a = u'癸'; // 龘\n", "癸"),
    ("a digit separator", "int a = 1'000; // 龘 '\nauto b = \"子\";\n", "子"),
    ("an unfinished comment", 'auto a = "丑"; /* 龘', "丑"),
]


def listed(source, suffix=".cpp"):
    with tempfile.TemporaryDirectory() as folder:
        text = os.path.join(folder, "text" + suffix)
        with open(text, "w", encoding="utf-8") as out:
            out.write(source)
        output = os.path.join(folder, "list")
        subprocess.run([sys.executable, LISTER, "--output", output, text], check=True)
        with open(output, encoding="utf-8") as result:
            return result.read()


class ListCharacters(unittest.TestCase):
    def test_only_literals_of_sources(self):
        for name, source, expected in CASES:
            with self.subTest(name):
                self.assertEqual(listed(source), "".join(sorted(expected)) + "\n")

    def test_other_text_files_whole(self):
        self.assertEqual(listed("# 龘 甲\n", ".txt"), "".join(sorted("龘甲")) + "\n")

    def test_unchanged_list_not_rewritten(self):
        # The cut depends on the list: a source whose change brings no new
        # character must leave the file, and its time, as they were.
        with tempfile.TemporaryDirectory() as folder:
            text = os.path.join(folder, "text.cpp")
            output = os.path.join(folder, "list")

            def run(source):
                with open(text, "w", encoding="utf-8") as out:
                    out.write(source)
                subprocess.run([sys.executable, LISTER, "--output", output, text], check=True)

            run('auto a = "甲";\n')
            os.utime(output, (0, 0))
            run('auto a = "甲"; // 龘\n')
            self.assertEqual(os.stat(output).st_mtime, 0)

if __name__ == "__main__":
    LISTER = sys.argv.pop(1)
    unittest.main()
