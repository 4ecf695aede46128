#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Makes the quiz one page that opens from disk by a double click: the web
folder's index.html with the loader and the program's script written into it,
the program itself gzipped, as base64 text that the page unzips as it
compiles it and then drops (a page opened from a file may fetch nothing beside
it), the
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


# Hands the program to the loader (window.zenni_module, a compiled module to
# come) from the element that holds it, and takes the element away.
PROGRAM_LOADER = b"""{
  const program = document.getElementById("zenni-program");
  const zipped = Uint8Array.fromBase64
    ? Promise.resolve(new Blob([Uint8Array.fromBase64(program.textContent)]).stream())
    : fetch("data:application/gzip;base64," + program.textContent).then((got) => got.body);
  program.remove();
  window.zenni_module = zipped.then((bytes) => WebAssembly.compileStreaming(new Response(
    bytes.pipeThrough(new DecompressionStream("gzip")),
    { headers: { "Content-Type": "application/wasm" } })));
}"""


def data(mime, name):
    return b"data:%s;base64,%s" % (mime, base64.b64encode(read(name)))


page = read("index.html")
replacements = [
    (b'<script src="zenni.js"></script>', b"<script>" + script(read("zenni.js"), "zenni.js") + b"</script>"),
    (b'<script src="qtloader.js"></script>',
     b"<script>" + script(read("qtloader.js"), "qtloader.js") + b"</script>\n"
     # The program gzipped, as base64 text that is no script, so that the
     # browser neither runs nor keeps it: read once, decoded into bytes (by the
     # browser's own decoder where it has one, else through a data: address),
     # unzipped by the browser as the compiler takes it, and dropped with its
     # element (the folder's own gzip copy). Gzipped, the page is a third of its size, and quicker to read.
     b'<script type="application/gzip;base64" id="zenni-program">'
     + base64.b64encode(read("zenni.wasm.gz")) + b"</script>\n"
     b"<script>" + script(PROGRAM_LOADER, "the program's loader") + b"</script>"),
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
