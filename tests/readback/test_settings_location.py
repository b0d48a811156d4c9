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

    def kanrobe(self, *args, env=None, user=None):
        env = dict(os.environ, XDG_CONFIG_HOME=self.config) if env is None else env
        prefix = ["setpriv", "--reuid", str(user), "--regid", str(user), "--clear-groups"] if user else []
        return subprocess.run([*prefix, os.path.join(self.program, "kanrobe"), *args], env=env, capture_output=True,
                              text=True, timeout=60, cwd=self.dir.name)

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

    def test_relative_xdg_config_home_and_home_are_ignored(self):
        """Relative values would put the settings wherever the program was started."""
        env = dict(os.environ, XDG_CONFIG_HOME="config", HOME="home")
        beside = os.path.join(self.program, "krb.ini")
        self.assertIn("Settings file in use: " + beside, self.kanrobe("--help", env=env).stdout)
        self.assertEqual(self.kanrobe("--set", "Edit1=電設", "--save-settings", env=env).returncode, 0)
        self.assertTrue(os.path.exists(beside))
        self.assertEqual(sorted(os.listdir(self.dir.name)), ["program"])

    def test_a_folder_that_cannot_be_made_is_told_with_its_cause(self):
        locked = os.path.join(self.dir.name, "locked")
        os.mkdir(locked, 0o555)
        os.chmod(self.dir.name, 0o755)
        a_file = os.path.join(self.dir.name, "a-file")
        open(a_file, "w").close()
        user = 65534 if os.geteuid() == 0 else None  # root makes folders anywhere: run as nobody
        for config, cause in ((locked, "Permission denied"), (a_file, a_file + " is a file, not a folder")):
            with self.subTest(cause):
                result = self.kanrobe("--save-settings", env=dict(os.environ, XDG_CONFIG_HOME=config), user=user)
                self.assertEqual(result.returncode, 1)
                self.assertIn("Cannot make the folder %s/kanrobe/ for krb.ini: %s" % (config, cause), result.stderr)
        self.assertEqual(os.listdir(locked), [])


if __name__ == "__main__":
    unittest.main()
