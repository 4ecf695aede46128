#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Makes the Windows Installer package that schools deploy to many PCs at once:
the zip's files installed per machine in Program Files\\Зэнни, a Start-menu
shortcut «Зэнни», and an entry in Russian among the installed programs. A newer
version replaces an older one. The same inputs give the same bytes: every time
in it is SOURCE_DATE_EPOCH, and every identifier is derived from the version
and the files.
    make-msi.py OUTPUT.msi VERSION PUBLISHER HOME_PAGE ICON NAME=SOURCE...
NAME is the file's path in the zip (zenni/...), as scripts/build-windows lists it."""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
import uuid
from xml.sax.saxutils import escape, quoteattr

# The product's family: the same for every version, so that one replaces another.
UPGRADE_CODE = "9f3b6c52-4c1e-4b8e-9a57-0d2f6e7a5c31"
# Identifiers made from names, in a space of the quiz's own.
NAMESPACE = uuid.UUID("5d0c3a8e-2b7f-4e4a-8f1d-6c9e2a7b4f10")
TITLE = "Зэнни"
DESCRIPTION = "Викторина о жизни и творчестве Зэнни"
RUSSIAN = 1049  # the language id
CODEPAGE = 1251  # the code page Windows Installer keeps Russian strings in


def identifier(kind, name):
    """A table key Windows Installer takes: letters, digits and dots."""
    return kind + "_" + hashlib.sha256(name.encode()).hexdigest()[:16]


def guid(name):
    return "{" + str(uuid.uuid5(NAMESPACE, name)).upper() + "}"


def wxs(version, publisher, home_page, icon, files):
    """The package's source for wixl: one component a file, each in its folder."""
    tree = {}
    for name in files:
        folder = tree
        for part in name.split("/")[:-1]:
            folder = folder.setdefault(part, {})
        folder.setdefault(None, []).append(name)

    components = []

    def directory(folder, path, indent):
        lines = []
        for name in sorted(folder.get(None, [])):
            component = identifier("c", name)
            components.append(component)
            lines.append(f'{indent}<Component Id="{component}" Guid="{guid("file " + name)}" '
                         f'Win64="yes"><File Id="{identifier("f", name)}" '
                         f'Name={quoteattr(os.path.basename(name))} '
                         f'Source={quoteattr(os.path.join("files", name))} KeyPath="yes"/></Component>')
        for part in sorted(k for k in folder if k is not None):
            sub = f"{path}/{part}" if path else part
            lines.append(f'{indent}<Directory Id="{identifier("d", sub)}" Name={quoteattr(part)}>')
            lines += directory(folder[part], sub, indent + "  ")
            lines.append(f"{indent}</Directory>")
        return lines

    installed = directory(tree, "", "          ")
    refs = "\n".join(f'      <ComponentRef Id="{c}"/>' for c in components)
    return f"""<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="{guid("product " + version)}" UpgradeCode="{{{UPGRADE_CODE.upper()}}}"
           Name={quoteattr(TITLE)} Version="{escape(version)}" Manufacturer={quoteattr(publisher)}
           Language="{RUSSIAN}" Codepage="{CODEPAGE}">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Description={quoteattr(DESCRIPTION)} Manufacturer={quoteattr(publisher)}
             Languages="{RUSSIAN}" SummaryCodepage="{CODEPAGE}"/>
    <MajorUpgrade DowngradeErrorMessage="Уже установлена более новая версия Зэнни."/>
    <Media Id="1" Cabinet="zenni.cab" EmbedCab="yes"/>
    <Icon Id="zenni.ico" SourceFile={quoteattr(icon)}/>
    <Property Id="ARPPRODUCTICON" Value="zenni.ico"/>
    <Property Id="ARPURLINFOABOUT" Value={quoteattr(home_page)}/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Property Id="ARPNOREPAIR" Value="1"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name={quoteattr(TITLE)}>
{chr(10).join(installed)}
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="shortcut" Guid="{guid("shortcut")}" Win64="yes">
          <Shortcut Id="zenni_shortcut" Name={quoteattr(TITLE)} Description={quoteattr(DESCRIPTION)}
                    Target="[INSTALLDIR]zenni.exe" WorkingDirectory="INSTALLDIR"/>
          <RegistryValue Root="HKLM" Key="Software\\Zenni" Name="shortcut" Type="integer"
                         Value="1" KeyPath="yes"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="zenni" Level="1">
{refs}
      <ComponentRef Id="shortcut"/>
    </Feature>
  </Product>
</Wix>
"""


def main(output, version, publisher, home_page, icon, *entries):
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "0"))
    with tempfile.TemporaryDirectory() as work:
        files = {}
        for entry in entries:
            name, source = entry.split("=", 1)
            # The folder "zenni" of the zip is the folder installed.
            if not name.startswith("zenni/"):
                sys.exit(f"make-msi.py: {name} is not under zenni/")
            name = name.removeprefix("zenni/")
            target = os.path.join(work, "files", name)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)
            # The cabinet keeps each file's time.
            os.utime(target, (epoch, epoch))
            files[name] = target
        source = os.path.join(work, "zenni.wxs")
        with open(source, "w", encoding="utf-8") as out:
            out.write(wxs(version, publisher, home_page, os.path.abspath(icon), files))
        msi = os.path.join(work, "zenni.msi")
        # wixl and msibuild stamp the time they run, which is frozen at the
        # release's; wixl writes the Russian strings empty unless told that the
        # language is Russian.
        stamp = time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime(epoch))
        environment = dict(os.environ, TZ="UTC", WINDOWS_LANGUAGE="ru")

        def pinned(*command):
            subprocess.run(["faketime", "-f", stamp, *command], cwd=work, check=True,
                           env=environment)

        pinned("wixl", "-a", "x64", "-o", msi, source)
        # The tables' code page, for the Russian strings to be read as such.
        with open(os.path.join(work, "_ForceCodepage.idt"), "wb") as idt:
            idt.write(f"\r\n\r\n{CODEPAGE}\t_ForceCodepage\r\n".encode())
        pinned("msibuild", msi, "-i", idt.name)
        # The summary, with a package code made from the version and the files.
        contents = hashlib.sha256(version.encode())
        for name in sorted(files):
            contents.update(name.encode() + b"\0")
            with open(files[name], "rb") as f:
                contents.update(hashlib.sha256(f.read()).digest())
        package_code = "{" + str(uuid.UUID(bytes=contents.digest()[:16], version=4)).upper() + "}"
        pinned("msibuild", msi, "-s", TITLE, publisher, f"x64;{RUSSIAN}", package_code)
        shutil.copyfile(msi, output)


if __name__ == "__main__":
    if len(sys.argv) < 7:
        sys.exit(__doc__)
    main(*sys.argv[1:])
