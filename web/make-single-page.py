#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Makes the quiz one page that opens from disk by a double click: the web
folder's index.html with the loader and the program's script written into it,
the program itself before them, gzipped, as base64 text in pieces that are
unzipped and compiled as the page reads them and then dropped (a page opened
from a file may fetch nothing beside it), the icon as a data: address, and the
licences of the folder at its end, as plain text.

Usage: make-single-page.py FOLDER OUT"""
import base64
import json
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


# The program travels gzipped, as base64 text in pieces, each in an element that
# is no script (so the browser neither runs nor keeps it). A worker started
# before the first piece decodes each one as the page reads it, unzips them and
# compiles the program from them as they come, the way a served program is
# compiled as it arrives, and hands the compiled module back
# (window.zenni_module). Each piece is dropped with its element once handed on.
# Where a browser gives a page from disk no worker, or cannot hand the module
# back, the page does the same itself from the pieces once it has them all.
PIECE_BYTES = 3 * 65536  # whole base64 groups: 256 KiB of text

# Bytes from base64 text, by the browser's own decoder where it has one, else
# through a data: address.
DECODE = b"""const decode = (text) => Uint8Array.fromBase64
    ? Promise.resolve(Uint8Array.fromBase64(text))
    : fetch("data:application/gzip;base64," + text).then((got) => got.arrayBuffer())
        .then((buffer) => new Uint8Array(buffer));
const compileFrom = (pieces) => WebAssembly.compileStreaming(new Response(
  pieces.pipeThrough(new DecompressionStream("gzip")),
  { headers: { "Content-Type": "application/wasm" } }));
"""

# In the worker: each message a piece's text, then null once all have come.
WORKER = DECODE + b"""let intake;
const pieces = new ReadableStream({ start(controller) { intake = controller; } });
let decoded = Promise.resolve();
onmessage = ({ data: text }) => {
  decoded = decoded.then(() => text === null ? intake.close()
                                             : decode(text).then((bytes) => intake.enqueue(bytes)));
};
compileFrom(pieces).then(postMessage, (error) => postMessage(String(error)));
"""

PROGRAM_INTAKE = b"""{
  %s
  const texts = [];
  let complete = false;
  let worker = null;
  let settle;
  window.zenni_module = new Promise((resolve) => { settle = resolve; });
  const onThePage = () => {
    if (worker) {
      worker.terminate();
      worker = null;
    }
    if (complete) {
      const pieces = texts.splice(0);
      settle(compileFrom(new ReadableStream({
        async pull(controller) {
          if (pieces.length) controller.enqueue(await decode(pieces.shift()));
          else controller.close();
        },
      })));
    }
  };
  try {
    worker = new Worker(URL.createObjectURL(new Blob([%s], { type: "text/javascript" })));
    worker.onmessage = ({ data }) => {
      if (!(data instanceof WebAssembly.Module)) return onThePage();
      worker.terminate();
      worker = null;
      texts.length = 0;
      settle(data);
    };
    worker.onerror = worker.onmessageerror = onThePage;
  } catch (error) {
    worker = null;
  }
  window.zenni_program_piece = (element) => {
    const text = element ? element.textContent : null;
    if (element) element.remove();
    if (text !== null) texts.push(text);
    else complete = true;
    if (worker) worker.postMessage(text);
    else if (complete) onThePage();
  };
}"""


def program_pieces(zipped):
    """The intake, then each piece and the call that hands it on, then the call
    that says all have come."""
    out = [b"<script>" + script(PROGRAM_INTAKE % (DECODE, json.dumps(WORKER.decode()).encode()),
                                "the program's intake") + b"</script>\n"]
    for start in range(0, len(zipped), PIECE_BYTES):
        out.append(b'<script type="application/gzip;base64" class="zenni-program">' +
                   base64.b64encode(zipped[start:start + PIECE_BYTES]) + b"</script>"
                   b"<script>zenni_program_piece(document.currentScript.previousElementSibling);"
                   b"document.currentScript.remove()</script>\n")
    out.append(b"<script>zenni_program_piece(null);document.currentScript.remove()</script>\n")
    return b"".join(out)


def data(mime, name):
    return b"data:%s;base64,%s" % (mime, base64.b64encode(read(name)))


page = read("index.html")
replacements = [
    # The program first, so that the browser unzips and compiles it while it
    # reads and runs the scripts after it.
    (b'<script src="zenni.js"></script>',
     program_pieces(read("zenni.wasm.gz")) +
     b"<script>" + script(read("zenni.js"), "zenni.js") + b"</script>"),
    (b'<script src="qtloader.js"></script>',
     b"<script>" + script(read("qtloader.js"), "qtloader.js") + b"</script>"),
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
