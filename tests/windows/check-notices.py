#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Every file linked into zenni.exe, as its link map names it, has the notices
its licence asks for in the zip, as windows/linked-notices says; no row of that
table names nothing linked.
    check-notices.py LINK_MAP ZIP TABLE"""
import fnmatch
import os
import re
import sys
import zipfile


def linked_files(link_map):
    """The archives that gave the link a member, and the objects it loaded."""
    files = set()
    with open(link_map, encoding="utf-8", errors="replace") as lines:
        section = None
        for line in lines:
            if line.startswith("Archive member included"):
                section = "archives"
            elif line.startswith(("Discarded input sections", "Memory Configuration")):
                section = None
            elif section == "archives":
                # "/path/libfoo.a(member.o)" opens a member's entry.
                found = re.match(r"^(\S+\.a)\(", line)
                if found:
                    files.add(os.path.normpath(found.group(1)))
            # "LOAD dll stuff" is the linker's own, no file.
            loaded = line[5:].strip() if line.startswith("LOAD ") else ""
            if loaded and " " not in loaded and not loaded.endswith(".a"):
                files.add(os.path.normpath(loaded))
    return files


def table_rows(table):
    rows = []
    with open(table, encoding="utf-8") as lines:
        for line in lines:
            words = line.split("#", 1)[0].split()
            if words:
                rows.append((words[0], [] if words[1:] == ["-"] else words[1:]))
    return rows


def main(link_map, zip_path, table):
    rows = table_rows(table)
    with zipfile.ZipFile(zip_path) as archive:
        shipped = {name.split("/LICENSES/", 1)[1] for name in archive.namelist()
                   if "/LICENSES/" in name}
    faults = []
    used = set()
    files = linked_files(link_map)
    if not files:
        faults.append(f"{link_map} names nothing linked")
    for linked in sorted(files):
        row = next((r for r in rows if fnmatch.fnmatchcase(linked, r[0])), None)
        if row is None:
            faults.append(f"{linked}: linked, and no row of {table} says what notice it needs")
            continue
        used.add(row[0])
        faults += [f"{linked}: its notice {notice} is not in the zip"
                   for notice in row[1] if notice not in shipped]
    faults += [f"{table}: {pattern} names nothing linked" for pattern, _ in rows
               if pattern not in used]
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(files)} linked files, {len(shipped)} notices in the zip, "
          f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
