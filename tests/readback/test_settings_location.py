"""Where the command line keeps krb.ini: beside a copied program that has one,
else in the user's configuration folder, unless --settings-dir names one; and
--help says which file that is."""
import os
import shutil
import subprocess
import tempfile
import unittest

from kanrobe import KANROBE


class SettingsLocation(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.program = os.path.join(self.dir.name, "program")
        self.config = os.path.join(self.dir.name, "config")
        os.mkdir(self.program)
        shutil.copy(KANROBE, self.program)  # a copied program, its folder writable

    def tearDown(self):
        self.dir.cleanup()

    def kanrobe(self, *args):
        env = dict(os.environ, XDG_CONFIG_HOME=self.config)
        return subprocess.run([os.path.join(self.program, "kanrobe"), *args], env=env, capture_output=True,
                              text=True, timeout=60)

    def saves_and_names(self, expected, *args):
        self.assertIn("Settings file in use: " + expected, self.kanrobe("--help", *args).stdout)
        result = self.kanrobe("--set", "Edit1=電設", "--save-settings", *args)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(expected, "rb") as f:
            self.assertEqual(f.read().split(b"\r\n")[0], "電設".encode("cp932"))

    def test_without_krb_ini_beside_the_program_the_users_configuration_folder(self):
        self.saves_and_names(os.path.join(self.config, "kanrobe", "krb.ini"))
        self.assertFalse(os.path.exists(os.path.join(self.program, "krb.ini")))

    def test_a_copied_program_keeps_the_krb_ini_beside_it(self):
        beside = os.path.join(self.program, "krb.ini")
        shutil.copy(os.path.join(os.environ["KANROBE_SOURCE"], "examples", "krb.ini"), beside)
        self.saves_and_names(beside)
        self.assertFalse(os.path.exists(self.config))

    def test_settings_dir_wins(self):
        chosen = os.path.join(self.dir.name, "chosen")
        os.mkdir(chosen)
        shutil.copy(os.path.join(os.environ["KANROBE_SOURCE"], "examples", "krb.ini"), self.program)
        self.saves_and_names(os.path.join(chosen, "krb.ini"), "--settings-dir", chosen)


if __name__ == "__main__":
    unittest.main()
