"""`cmake --install` of the build tree into a temporary prefix puts down what
a desktop needs: the program, its desktop entry, the icon at every size of
the icon theme, the AppStream metainfo, the manual page and the copyright
file, each valid and naming only what is there (installed.py).
Run as `python3 test_install.py BUILD_DIR [unittest arguments]`.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import installed

BUILD_DIR = None


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = Path(tempfile.mkdtemp(prefix="tumblepick-prefix-"))
        cls.done = subprocess.run(["cmake", "--install", str(BUILD_DIR), "--prefix",
                                   str(cls.prefix)], capture_output=True, timeout=120)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)

    def test_installed_files(self):
        self.assertEqual(self.done.returncode, 0, self.done.stderr.decode())
        installed.check_tree(self, self.prefix, os.environ["TUMBLEPICK_VERSION"],
                             os.environ["TUMBLEPICK_APPSTREAM_ID"])

    def test_nothing_but_the_program_is_installed(self):
        # No test program, library or header of the build lands in the prefix:
        # the program, its CUPS module in its own folder, and share/.
        found = sorted(str(p.relative_to(self.prefix)) for p in self.prefix.rglob("*")
                       if p.is_file())
        self.assertEqual([f for f in found if f.startswith("bin/")], ["bin/tumblepick"])
        others = [f for f in found if not f.startswith(("bin/", "share/"))]
        self.assertEqual(len(others), 1, others)
        self.assertTrue(others[0].startswith("lib") and
                        others[0].endswith("/tumblepick/tumblepick-cups.so"), others)


if __name__ == "__main__":
    BUILD_DIR = Path(sys.argv[1]).resolve()
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
