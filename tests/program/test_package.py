"""The Debian package, built from a copy of the source tree with
`dpkg-buildpackage -b` as scripts/package builds it (without its tests): its
control fields and dependencies, owners and places of its files, a stripped
program, and, unpacked with dpkg-deb -x, every file its desktop entry and
AppStream data name (installed.py).
Run as `python3 test_package.py [unittest arguments]`. Inside the
package's own build (TUMBLEPICK_PACKAGE_BUILD set) it skips with status 77:
the package being built is the one it would build.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import installed



SOURCE = Path(__file__).resolve().parent.parent.parent
SKIPPED = 77


def run(argv, **kw):
    return subprocess.run(argv, capture_output=True, timeout=240, **kw)


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = Path(tempfile.mkdtemp(prefix="tumblepick-deb-"))
        # The tree as it stands, without what builds left in it.
        run([str(SOURCE / "scripts" / "clean-copy"), str(cls.tmp / "tumblepick")], check=True)
        # Half the processors, as the other tests run beside it.
        jobs = max(1, (os.cpu_count() or 1) // 2)
        env = dict(os.environ, DEB_BUILD_OPTIONS="nocheck parallel=%d" % jobs)
        cls.made = run(["dpkg-buildpackage", "-us", "-uc", "-b"], cwd=cls.tmp / "tumblepick",
                       env=env)
        debs = sorted(cls.tmp.glob("tumblepick_*.deb"))
        cls.deb = debs[0] if debs else None
        if cls.deb:
            run(["dpkg-deb", "-x", str(cls.deb), str(cls.tmp / "root")], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def setUp(self):
        self.assertIsNotNone(self.deb, "dpkg-buildpackage made no .deb:\n%s%s"
                             % (self.made.stdout.decode(), self.made.stderr.decode()))

    def field(self, name):
        return run(["dpkg-deb", "-f", str(self.deb), name]).stdout.decode().strip()

    def test_control_fields(self):
        version = os.environ["TUMBLEPICK_VERSION"]
        self.assertEqual(self.field("Package"), "tumblepick")
        self.assertEqual(self.field("Version"), version + "-1")
        self.assertEqual(self.deb.name, "tumblepick_%s-1_%s.deb" % (version, self.field("Architecture")))
        self.assertTrue(self.field("Maintainer"))
        self.assertEqual(self.field("Section"), "utils")
        summary, *long = self.field("Description").splitlines()
        self.assertTrue(summary and long, "the description needs a summary and a long text")
        self.assertTrue(all(len(line) <= 80 for line in long), long)

    def test_dependencies(self):
        depends = [d.strip().split()[0] for d in self.field("Depends").split(",")]
        # From dpkg-shlibdeps: the libraries the program and its CUPS module link.
        for library in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                        "libcups2", "libxcb1"):
            self.assertIn(library, depends)
        # What it cannot see: Qt's X11 plugin and the fonts the program draws in.
        for package in ("qt6-qpa-plugins", "fonts-dejavu-core", "fonts-liberation2"):
            self.assertIn(package, depends)
        self.assertNotIn("qt6-wayland", depends)

    def test_files_are_roots_and_under_usr(self):
        listing = run(["dpkg-deb", "-c", str(self.deb)]).stdout.decode().splitlines()
        self.assertTrue(listing)
        for line in listing:
            mode, owner, _, _, _, path = line.split(None, 5)
            self.assertEqual(owner, "root/root", line)
            # dpkg-deb lists the archive's top folder first.
            self.assertTrue(path.startswith("./usr/") or path == "./", line)
            self.assertNotIn("w", mode[5:], line)

    def test_program_is_stripped(self):
        program = self.tmp / "root" / "usr" / "bin" / "tumblepick"
        modules = sorted((self.tmp / "root" / "usr").glob("lib/**/tumblepick/tumblepick-cups.so"))
        self.assertEqual(len(modules), 1, "the CUPS module is not in the package")
        for binary in (program, modules[0]):
            described = run(["file", "-b", str(binary)]).stdout.decode()
            self.assertIn("ELF", described)
            self.assertIn(", stripped", described)

    def test_unpacked_files(self):
        installed.check_tree(self, self.tmp / "root" / "usr", os.environ["TUMBLEPICK_VERSION"],
                             os.environ["TUMBLEPICK_APPSTREAM_ID"])
        doc = self.tmp / "root" / "usr" / "share" / "doc" / "tumblepick"
        self.assertTrue((doc / "changelog.Debian.gz").is_file())


if __name__ == "__main__":
    if os.environ.get("TUMBLEPICK_PACKAGE_BUILD"):
        print("skipped: this is the package's own build, which this test would repeat")
        sys.exit(SKIPPED)
    unittest.main(verbosity=2)
