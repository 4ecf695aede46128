#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Makes the quiz one page that opens from disk by a double click: the web
folder's index.html with the loader and the program's script written into it,
the program itself as a data: address that the page compiles (a page opened
from a file may fetch nothing beside it, but may fetch what it holds), the
icon likewise, and the licences of the folder at its end, as plain text.

Usage: make-single-page.py FOLDER OUT"""
import base64
import os
import sys

folder, out = sys.argv[1:3]


def read(name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


def script(text, what):
    # Nothing in a script may end the element that holds it.
    if b"</script" in text.lower():
        sys.exit("make-single-page: %s holds «</script»" % what)
    return text


def data(mime, name):
    return b"data:%s;base64,%s" % (mime, base64.b64encode(read(name)))


page = read("index.html")
replacements = [
    (b'<script src="zenni.js"></script>', b"<script>" + script(read("zenni.js"), "zenni.js") + b"</script>"),
    (b'<script src="qtloader.js"></script>',
     b"<script>" + script(read("qtloader.js"), "qtloader.js") + b"</script>\n"
     b"<script>window.zenni_module = WebAssembly.compileStreaming(fetch(\""
     + data(b"application/wasm", "zenni.wasm") + b"\"));</script>"),
    (b'href="zenni.svg"', b'href="' + data(b"image/svg+xml", "zenni.svg") + b'"'),
    (b'href="zenni-32.png"', b'href="' + data(b"image/png", "zenni-32.png") + b'"'),
]
for old, new in replacements:
    if page.count(old) != 1:
        sys.exit("make-single-page: index.html has no single %r" % old)
    page = page.replace(old, new)

licences = []
for root, _, files in sorted(os.walk(os.path.join(folder, "LICENSES"))):
    for name in sorted(files):
        path = os.path.join(root, name)
        with open(path, "rb") as f:
            licences.append(b"==> %s <==\n%s" % (os.path.relpath(path, folder).encode(), f.read()))
notices = script(b"\n".join(licences), "the licences")
page = page.replace(b"</body>", b'<script type="text/plain" id="licences">\n' + notices +
                    b"</script>\n</body>")
with open(out, "wb") as f:
    f.write(page)
