"""What an installation adds for the desktop and for `man kanrobe`, checked
as the desktop's and Debian's own tools read it: the manual page against
`kanrobe --help`, the menu entry, the project file type and the
software-centre entry. A validator that is not installed is skipped
(scripts/install-deps.sh installs them)."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

BIN = os.environ.get("KANROBE_BIN", "")
SOURCE = os.environ.get("KANROBE_SOURCE", "")
PACKAGING = os.path.join(SOURCE, "packaging")
APP_ID = "io.github.kanrobe.Kanrobe"
MIME_TYPE = "application/x-kanrobe-project"


def help_text():
    return subprocess.run([os.path.join(BIN, "kanrobe"), "--help"], capture_output=True, text=True, check=True,
                          timeout=30).stdout


def man_section(name):
    """The roff source of one section of the manual page."""
    with open(os.path.join(SOURCE, "docs", "kanrobe.1"), encoding="utf-8") as f:
        sections = re.split(r"^\.SH ", f.read(), flags=re.M)
    return next(s for s in sections if s.startswith(name + "\n"))


def tagged_lines(section):
    """The lines that follow .TP: the tags of the manual page's entries."""
    lines = section.splitlines()
    return [lines[i + 1].replace("\\-", "-") for i, line in enumerate(lines[:-1]) if line == ".TP"]


def options(text):
    return set(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", text))


def validator(name):
    path = shutil.which(name)
    if not path:
        raise unittest.SkipTest(name + " is not installed")
    return path


class ManualPage(unittest.TestCase):
    """The manual page and --help never drift apart."""

    def test_the_options_are_the_same(self):
        shown = help_text().split("Options:\n")[1].split("\n\n")[0]
        in_help = options("\n".join(line.split("  ")[1] for line in shown.splitlines() if line.startswith("  -")))
        in_manual = options("\n".join(tagged_lines(man_section("OPTIONS"))))
        self.assertTrue(in_help)
        self.assertEqual(in_manual, in_help)

    def test_the_exit_codes_are_the_same(self):
        shown = help_text().split("Exit status:\n")[1]
        in_help = set(re.findall(r"^  (\d+)  ", shown, flags=re.M))
        in_manual = {re.sub(r"^\.B ", "", tag) for tag in tagged_lines(man_section("EXIT STATUS"))}
        self.assertEqual(in_help, {"0", "1", "2"})
        self.assertEqual(in_manual, in_help)

    def test_both_name_the_guide_where_it_is_installed(self):
        shown = re.search(r"^The user's guide in Japanese \(F1 in the window\): (.+)$", help_text(), flags=re.M)
        self.assertTrue(shown, "--help names no guide")
        built = shown.group(1)
        self.assertTrue(os.path.isfile(built), built + " was not built")
        # The build tree is laid out as the installation under /usr.
        installed = "/usr/" + os.path.relpath(built, os.path.dirname(BIN))
        for section in "FILES", "SEE ALSO":
            named = re.findall(r"^\.IR? (/\S*guide\S*?)(?: ,)?$", man_section(section), flags=re.M)
            self.assertEqual([path.replace("\\-", "-") for path in named], [installed], section)

    def test_man_reads_it_without_a_warning(self):
        man = validator("man")
        result = subprocess.run([man, "--warnings", "-l", os.path.join(SOURCE, "docs", "kanrobe.1")],
                                capture_output=True, text=True, timeout=60,
                                env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        self.assertIn("--save-settings", result.stdout)


class DesktopFiles(unittest.TestCase):
    def entry(self):
        with open(os.path.join(PACKAGING, APP_ID + ".desktop"), encoding="utf-8") as f:
            return dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)

    def test_the_menu_entry_opens_project_files_with_kanrobe(self):
        entry = self.entry()
        self.assertEqual(entry["Exec"], "kanrobe %f")
        self.assertEqual(entry["MimeType"], MIME_TYPE + ";")
        self.assertEqual(entry["Icon"], APP_ID)
        self.assertEqual(entry["Name[ja]"], "施工計画書 Kanrobe")
        self.assertEqual(entry["Categories"], "Office;")
        self.assertEqual(entry["StartupWMClass"], "kanrobe")  # the window program keeps kanrobe's argv[0]

    def test_desktop_file_validate(self):
        result = subprocess.run([validator("desktop-file-validate"), os.path.join(PACKAGING, APP_ID + ".desktop")],
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout, "")

    def test_appstreamcli_validate(self):
        result = subprocess.run([validator("appstreamcli"), "validate", "--no-net", "--pedantic",
                                 os.path.join(PACKAGING, APP_ID + ".metainfo.xml")],
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_the_mime_database_takes_kpl_files_as_the_project_type(self):
        update = validator("update-mime-database")
        with tempfile.TemporaryDirectory() as data:
            os.makedirs(os.path.join(data, "mime", "packages"))
            shutil.copy(os.path.join(PACKAGING, "kanrobe.xml"), os.path.join(data, "mime", "packages"))
            result = subprocess.run([update, "-V", os.path.join(data, "mime")], capture_output=True, text=True,
                                    timeout=60)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertNotIn("warning", result.stderr.lower())
            with open(os.path.join(data, "mime", "globs2"), encoding="utf-8") as f:
                self.assertIn(MIME_TYPE + ":*.kpl", f.read())
            with open(os.path.join(data, "mime", "application", "x-kanrobe-project.xml"), encoding="utf-8") as f:
                self.assertIn('<comment xml:lang="ja">', f.read())


if __name__ == "__main__":
    unittest.main()
