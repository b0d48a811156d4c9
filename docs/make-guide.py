#!/usr/bin/python3
"""The user's guide as the page the desktop opens (ヘルプ → 使い方ガイド):
the Markdown through Python-Markdown into one HTML file with its pictures
inside, so that it is whole wherever it is installed. The links within the
page keep the names the Markdown gives them (GitHub's headings). A picture
that is missing or a link to a heading that is not there stops the build.
    docs/make-guide.py docs/guide-ja.md OUT.html"""
import base64
import html
import mimetypes
import os
import re
import sys
import xml.etree.ElementTree as etree

import markdown
from markdown.extensions import Extension
from markdown.extensions.toc import TocExtension
from markdown.treeprocessors import Treeprocessor

STYLE = """
body { margin: 0 auto; max-width: 60em; padding: 1em 2em 4em; line-height: 1.7; color: #222;
       font-family: "Noto Sans CJK JP", "Yu Gothic UI", "Meiryo", sans-serif; }
h1 { border-bottom: 3px solid #36c; padding-bottom: .2em; }
h2 { border-bottom: 1px solid #ccc; margin-top: 2em; }
img { max-width: 100%; border: 1px solid #ccc; }
code { background: #f2f2f2; padding: 0 .2em; font-family: "Noto Sans Mono CJK JP", "MS Gothic", monospace; }
pre { background: #f2f2f2; padding: .6em 1em; overflow-x: auto; }
pre code { padding: 0; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: .2em .6em; text-align: left; }
th { background: #eef2fa; }
"""


# A line break inside a Japanese sentence is no blank, but browsers show one.
WIDE = "\u3000-\u30ff\u3400-\u9fff\uff00-\uffef"
BREAK_IN_SENTENCE = re.compile(f"(?<=[{WIDE}])\n[ \t]*(?=[{WIDE}])")


def github_slug(title, separator):
    """The name GitHub gives a heading: lower case, punctuation dropped,
    blanks as hyphens; Japanese letters stay as they are."""
    return re.sub(r"[^\w\- ]", "", title.lower()).replace(" ", separator)


class Problems(list):
    def report(self, source):
        for problem in self:
            print(f"{source}: {problem}", file=sys.stderr)
        return 1 if self else 0


class EmbedAndCheck(Treeprocessor):
    """Pictures become data: addresses; links within the page must land;
    Japanese sentences run on across the Markdown's line breaks."""

    def __init__(self, md, folder, problems):
        super().__init__(md)
        self.folder, self.problems = folder, problems

    def run(self, root):
        in_code = {element for pre in root.iter("pre") for element in pre.iter() if element is not pre}
        for element in root.iter():
            if element.text and element.tag != "pre" and element not in in_code:
                element.text = BREAK_IN_SENTENCE.sub("", element.text)
            if element.tail and element not in in_code:
                element.tail = BREAK_IN_SENTENCE.sub("", element.tail)
        for img in root.iter("img"):
            path = os.path.join(self.folder, img.get("src"))
            try:
                with open(path, "rb") as f:
                    data = base64.b64encode(f.read()).decode("ascii")
            except OSError as e:
                self.problems.append(f"picture {img.get('src')}: {e.strerror}")
                continue
            kind = mimetypes.guess_type(path)[0] or "application/octet-stream"
            img.set("src", f"data:{kind};base64,{data}")
        ids = {element.get("id") for element in root.iter() if element.get("id")}
        for link in root.iter("a"):
            target = link.get("href", "")
            if target.startswith("#") and target[1:] not in ids:
                self.problems.append(f"link to {target}: no heading has that name")


class GuideExtension(Extension):
    def __init__(self, folder, problems):
        super().__init__()
        self.folder, self.problems = folder, problems

    def extendMarkdown(self, md):
        md.treeprocessors.register(EmbedAndCheck(md, self.folder, self.problems), "embed_and_check", 0)


def page(source):
    with open(source, encoding="utf-8") as f:
        text = f.read()
    problems = Problems()
    converter = markdown.Markdown(extensions=[
        "tables", "sane_lists",
        TocExtension(slugify=github_slug, toc_depth="1-3"),
        GuideExtension(os.path.dirname(os.path.abspath(source)), problems)])
    body = converter.convert(text)
    title = re.search(r"^# (.+)$", text, flags=re.M)
    document = f"""<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{html.escape(title.group(1) if title else os.path.basename(source))}</title>
<style>{STYLE}</style>
</head>
<body>
{body}
</body>
</html>
"""
    return document, problems


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    source, output = sys.argv[1:]
    document, problems = page(source)
    if problems:
        return problems.report(source)
    # Written whole, then put in place: a failed build leaves no half page.
    partial = output + ".part"
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(partial, "w", encoding="utf-8") as f:
        f.write(document)
    os.replace(partial, output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
