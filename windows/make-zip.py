#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes a zip the same byte for byte from the same files: entries sorted,
every time SOURCE_DATE_EPOCH, every file 0644, and UTF-8 text files (.txt)
with Windows line ends and a byte-order mark, as Notepad reads them.

Usage: make-zip.py OUT.zip NAME=FILE...   (NAME is the path inside the zip)
"""
import os
import sys
import time
import zipfile

out, entries = sys.argv[1], dict(arg.split("=", 1) for arg in sys.argv[2:])
stamp = time.gmtime(max(int(os.environ.get("SOURCE_DATE_EPOCH", "315532800")), 315532800))
with zipfile.ZipFile(out + ".part", "w") as archive:
    for name in sorted(entries):
        with open(entries[name], "rb") as source:
            data = source.read()
        if name.lower().endswith(".txt"):
            try:
                text = data.decode("utf-8").lstrip("\ufeff").replace("\r\n", "\n")
                data = "\ufeff".encode("utf-8") + text.replace("\n", "\r\n").encode("utf-8")
            except UnicodeDecodeError:
                pass  # not UTF-8: kept as it is
        info = zipfile.ZipInfo(name, date_time=stamp[:6])
        info.compress_type = zipfile.ZIP_DEFLATED
        info.external_attr = 0o100644 << 16
        info.create_system = 3  # Unix, so that the modes above are read as such
        archive.writestr(info, data, compresslevel=9)
os.replace(out + ".part", out)
