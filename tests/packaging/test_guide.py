"""The user's guide as the window opens it: one HTML page with every picture
inside it and its Japanese sentences unbroken, built from docs/guide-ja.md; a
picture that is missing or a link to no heading stops the build and leaves the
page that was there."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

BIN = os.environ.get("KANROBE_BIN", "")
SOURCE = os.environ.get("KANROBE_SOURCE", "")
MAKE_GUIDE = os.path.join(SOURCE, "docs", "make-guide.py")


class BuiltGuide(unittest.TestCase):
    def test_one_page_with_every_picture_inside(self):
        with open(os.path.join(SOURCE, "docs", "guide-ja.md"), encoding="utf-8") as f:
            pictures = re.findall(r"!\[[^\]]*\]\(([^)]+)\)", f.read())
        with open(os.path.join(os.path.dirname(BIN), "share", "kanrobe", "guide-ja.html"), encoding="utf-8") as f:
            page = f.read()
        self.assertIn('<html lang="ja">', page)
        self.assertIn("<title>Kanrobe 使い方ガイド</title>", page)
        sources = re.findall(r'<img [^>]*src="([^"]*)"', page)
        self.assertEqual(len(sources), len(pictures))
        self.assertTrue(pictures)
        for src in sources:
            self.assertTrue(src.startswith("data:image/png;base64,"), src[:60])
        # A break inside a Japanese sentence would show as a blank.
        prose = re.sub(r"<pre>.*?</pre>", "", page, flags=re.S)
        self.assertIsNone(re.search(r"[\u3000-\u30ff\u4e00-\u9fff]\n *[\u3000-\u30ff\u4e00-\u9fff]", prose))
        self.assertIn('<a href="#5-会社の基本情報-設定ファイル-krbini">', page)
        self.assertIn('<h2 id="5-会社の基本情報-設定ファイル-krbini">', page)


class BrokenGuide(unittest.TestCase):
    def test_a_fault_stops_the_build_and_names_itself(self):
        cases = [
            ("a missing picture", "![画面](images/none.png)\n", "images/none.png"),
            ("a link to no heading", "# 見出し\n\n[5 章](#5-会社の基本情報)\n", "#5-会社の基本情報"),
        ]
        for what, text, named in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                source, page = os.path.join(folder, "guide.md"), os.path.join(folder, "guide.html")
                with open(source, "w", encoding="utf-8") as f:
                    f.write(text)
                with open(page, "w", encoding="utf-8") as f:
                    f.write("the page built before")
                result = subprocess.run([sys.executable, MAKE_GUIDE, source, page], capture_output=True, text=True,
                                        timeout=60)
                self.assertEqual(result.returncode, 1)
                self.assertIn(named, result.stderr)
                with open(page, encoding="utf-8") as f:
                    self.assertEqual(f.read(), "the page built before")
                self.assertEqual(sorted(os.listdir(folder)), ["guide.html", "guide.md"])  # no half page left


if __name__ == "__main__":
    unittest.main()
