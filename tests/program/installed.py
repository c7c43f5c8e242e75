"""Checks of an installed tree of the program, shared by the install and the
package tests: every file the desktop entry and the AppStream data name is
there, the desktop entry and the metainfo pass their validators, the icons
have their sizes, the manual page covers the command line, and the
copyright file carries the licence.

`check_tree(case, usr)` runs them on a prefix (a temporary `cmake --install`
prefix, or the `usr` folder of an unpacked .deb).
"""

import configparser
import datetime
import gzip
import os
import re
import struct
import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent.parent
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
NAME = "tumblepick"


def tool(variable, package):
    """A validator found by CMake and handed over in the environment."""
    path = os.environ.get(variable, "")
    if not path or path.endswith("-NOTFOUND") or not os.access(path, os.X_OK):
        raise RuntimeError("%s is missing: install the Debian package %s (it is listed in "
                           "debian/control's Build-Depends) and configure again" % (variable, package))
    return path


def png_size(path):
    data = path.read_bytes()[:24]
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise AssertionError("%s is not a PNG file" % path)
    return struct.unpack(">II", data[16:24])


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return dict(parser["Desktop Entry"])


def words(text):
    return " ".join(text.split())


def changelog_releases():
    """(upstream version, date of its first entry) of every release in
    debian/changelog, newest first."""
    releases = {}
    version = None
    for line in (SOURCE / "debian" / "changelog").read_text().splitlines():
        head = re.match(r"^\S+ \(([^)]+)\) ", line)
        if head:
            version = head.group(1).rsplit("-", 1)[0]
        trailer = re.match(r"^ -- .*  \w{3}, (\d+ \w{3} \d{4}) ", line)
        if trailer:
            # Entries run newest first: the last one seen is the release's first.
            date = datetime.datetime.strptime(trailer.group(1), "%d %b %Y").date().isoformat()
            releases[version] = date
    return list(releases.items())


def check_tree(case, usr, version, appstream_id):
    usr = Path(usr)
    program = usr / "bin" / NAME
    case.assertTrue(os.access(program, os.X_OK), "%s is not installed" % program)

    # The desktop entry, named by the AppStream id, and what it names.
    entry_path = usr / "share" / "applications" / (appstream_id + ".desktop")
    case.assertTrue(entry_path.is_file(), "no desktop entry at %s" % entry_path)
    done = subprocess.run([tool("TUMBLEPICK_DESKTOP_FILE_VALIDATE", "desktop-file-utils"),
                           str(entry_path)], capture_output=True, timeout=60)
    case.assertEqual((done.returncode, done.stdout + done.stderr), (0, b""),
                     "desktop-file-validate complains")
    entry = desktop_entry(entry_path)
    for key in ("Name", "GenericName", "Comment", "Keywords", "Categories", "Icon",
                "StartupWMClass", "Exec"):
        case.assertTrue(entry.get(key), "the desktop entry has no %s" % key)
    case.assertEqual(entry["Exec"].split()[0], NAME)
    # Qt makes the class of the window's WM_CLASS from the application name,
    # which the program sets to its own name.
    case.assertEqual(entry["StartupWMClass"], NAME)
    icon = entry["Icon"]
    hicolor = usr / "share" / "icons" / "hicolor"
    for size in ICON_SIZES:
        png = hicolor / ("%dx%d" % (size, size)) / "apps" / (icon + ".png")
        case.assertTrue(png.is_file(), "no %d-pixel icon at %s" % (size, png))
        case.assertEqual(png_size(png), (size, size), png)
    svg = hicolor / "scalable" / "apps" / (icon + ".svg")
    case.assertTrue(svg.is_file(), "no scalable icon at %s" % svg)
    case.assertEqual(svg.read_bytes(), (SOURCE / "resources" / "icon.svg").read_bytes())

    # The AppStream metainfo, and what it names.
    metainfo = usr / "share" / "metainfo" / (appstream_id + ".metainfo.xml")
    case.assertTrue(metainfo.is_file(), "no AppStream metainfo at %s" % metainfo)
    done = subprocess.run([tool("TUMBLEPICK_APPSTREAMCLI", "appstream"), "validate", "--no-net",
                           "--no-color", str(metainfo)], capture_output=True, timeout=120)
    case.assertEqual(done.returncode, 0, "appstreamcli validate:\n" + done.stdout.decode())
    root = ET.parse(metainfo).getroot()
    case.assertEqual(root.findtext("id"), appstream_id)
    launchables = [(l.get("type"), l.text) for l in root.findall("launchable")]
    case.assertEqual(launchables, [("desktop-id", entry_path.name)],
                     "the metainfo does not launch the desktop entry")
    binaries = [b.text for b in root.findall("provides/binary")]
    case.assertEqual(binaries, [NAME])
    case.assertTrue(os.access(usr / "bin" / binaries[0], os.X_OK))
    releases = root.findall("releases/release")
    case.assertTrue(releases, "the metainfo has no release")
    case.assertEqual(releases[0].get("version"), version, "the newest release is not this version")
    case.assertEqual([(r.get("version"), r.get("date")) for r in releases], changelog_releases(),
                     "the metainfo's releases are not debian/changelog's")
    case.assertIsNotNone(root.find("content_rating"))
    case.assertEqual(root.findtext("project_license"), "MIT")
    readme = (SOURCE / "README.md").read_text()
    homepage = root.findtext("url[@type='homepage']")
    images = [i.text for i in root.findall("screenshots/screenshot/image")]
    case.assertTrue(images, "the metainfo shows no screenshot")
    for image in images:
        case.assertTrue(image.startswith(homepage + "/"), image)
        shown = image[len(homepage) + 1:]
        case.assertTrue((SOURCE / shown).is_file(), "screenshot %s is not in the tree" % shown)
        case.assertIn("](%s)" % shown, readme, "the README does not show %s" % shown)

    # The manual page covers the options --help lists and what the program reads.
    manpage = usr / "share" / "man" / "man1" / (NAME + ".1.gz")
    case.assertTrue(manpage.is_file(), "no manual page at %s" % manpage)
    roff = gzip.decompress(manpage.read_bytes()).decode()
    case.assertRegex(roff, r'(?m)^\.TH TUMBLEPICK 1 "[^"]+" "Tumblepick %s"' % re.escape(version))
    plain = roff.replace("\\-", "-")
    for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT", "FILES",
                    "EXIT STATUS"):
        case.assertIn(".SH %s\n" % section, plain)
    helped = subprocess.run([str(program), "--help"], capture_output=True, timeout=60,
                            env={"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"})
    case.assertEqual(helped.returncode, 0)
    for option in set(re.findall(r"(?<![\w-])--?[a-z][\w-]*", helped.stdout.decode())):
        case.assertIn(option, plain, "the manual page does not describe %s" % option)
    for variable in ("DISPLAY", "WAYLAND_DISPLAY", "CUPS_SERVER", "LPDEST", "PRINTER"):
        case.assertIn(".B %s" % variable if variable != "LPDEST" else "LPDEST", plain)

    # The licence, as the top-level LICENSE has it.
    copyright_file = usr / "share" / "doc" / NAME / "copyright"
    case.assertTrue(copyright_file.is_file(), "no copyright file at %s" % copyright_file)
    licence = (SOURCE / "LICENSE").read_text()
    permission = licence[licence.index("Permission is hereby granted"):]
    case.assertIn(words(permission), words(copyright_file.read_text().replace("\n .\n", "\n")))
