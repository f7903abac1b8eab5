#!/usr/bin/env python3
"""Rewrites a package that cpack wrote so that its bytes hold nothing of the machine that made
it. A .zip: entries in the order of their names, each dated SOURCE_DATE_EPOCH (in UTC, as a
zip's dates have no time zone), mode 0755 for directories and programs and 0644 for the
rest, no owner and no extra fields. A .deb: its three members mode 0644, where cpack gives
them the mode its umask makes (their dates and owners, and the modes and owners inside the
tar members, are cpack's own fixed ones already).
    normal-package.py PACKAGE SOURCE_DATE_EPOCH"""
import os
import sys
import time
import zipfile

ZIP_EPOCH = 315532800  # 1980-01-01, the earliest date a zip entry can hold


AR_MAGIC = b"!<arch>\n"
AR_HEADER = 60  # name 16, date 12, owner 6, group 6, mode 8, size 10, end 2


def normal_deb(path):
    data = bytearray(open(path, "rb").read())
    if not data.startswith(AR_MAGIC):
        sys.exit(f"normal-package.py: {path} is not an ar archive")
    at = len(AR_MAGIC)
    while at + AR_HEADER <= len(data):
        data[at + 40:at + 48] = b"100644  "
        size = int(data[at + 48:at + 58])
        at += AR_HEADER + size + size % 2
    open(path, "wb").write(data)


def normal_zip(path, epoch):
    date_time = time.gmtime(max(epoch, ZIP_EPOCH))[:6]
    with zipfile.ZipFile(path) as source:
        entries = sorted(((info, source.read(info)) for info in source.infolist()),
                         key=lambda entry: entry[0].filename)
    written = path + ".normal"
    with zipfile.ZipFile(written, "w") as target:
        for info, data in entries:
            entry = zipfile.ZipInfo(info.filename, date_time)
            entry.create_system = 3  # Unix, so that the modes below mean something
            unix_mode = info.external_attr >> 16
            if info.is_dir():
                mode = 0o40755
            elif unix_mode & 0o100:
                mode = 0o100755
            else:
                mode = 0o100644
            entry.external_attr = mode << 16 | (0x10 if info.is_dir() else 0)
            entry.compress_type = zipfile.ZIP_STORED if info.is_dir() else zipfile.ZIP_DEFLATED
            target.writestr(entry, data, compresslevel=9)
    os.replace(written, path)


def main():
    path, epoch = sys.argv[1], int(sys.argv[2])
    if path.endswith(".deb"):
        normal_deb(path)
    else:
        normal_zip(path, epoch)


if __name__ == "__main__":
    main()
