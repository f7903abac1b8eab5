#!/usr/bin/env python3
"""Compares the files of two package directories byte for byte. For each file that differs
it names the first member that differs, down through the archives: an ar member of a .deb,
then an entry of its tar; an entry of a .zip; else the first differing byte.
    compare-packages.py DIR_A DIR_B FILE...   (FILE relative to both directories)
Ends with status 1 when a file differs or is missing."""
import io
import sys
import tarfile
import zipfile


def ar_members(data):
    """The (name, header, content) of each member of an ar archive."""
    members, at = [], 8  # after "!<arch>\n"
    while at + 60 <= len(data):
        header = data[at:at + 60]
        size = int(header[48:58])
        members.append((header[:16].decode().strip(), header, data[at + 60:at + 60 + size]))
        at += 60 + size + size % 2
    return members


def tar_entries(data):
    with tarfile.open(fileobj=io.BytesIO(data)) as archive:
        return [(entry.name, (entry.mode, entry.uid, entry.gid, entry.uname, entry.gname,
                              entry.mtime, entry.type, entry.linkname),
                 archive.extractfile(entry).read() if entry.isfile() else b"")
                for entry in archive.getmembers()]


def zip_entries(data):
    with zipfile.ZipFile(io.BytesIO(data)) as archive:
        return [(info.filename, (info.date_time, info.external_attr, info.create_system,
                                 info.extra, info.compress_type), archive.read(info))
                for info in archive.infolist()]


def first_byte(a, b):
    at = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    return f"byte {at} ({len(a)} and {len(b)} bytes)"


def difference(name, a, b):
    """Where the bytes a and b, the file or member called name, first differ."""
    if name.endswith(".deb"):
        listing = ar_members
    elif name.endswith(".zip"):
        listing = zip_entries
    elif ".tar" in name:
        listing = tar_entries
    else:
        return first_byte(a, b)
    try:
        members_a, members_b = listing(a), listing(b)
    except (ValueError, tarfile.TarError, zipfile.BadZipFile) as error:
        return f"{first_byte(a, b)}, not readable as an archive: {error}"
    for (name_a, head_a, body_a), (name_b, head_b, body_b) in zip(members_a, members_b):
        if name_a != name_b:
            return f"member {name_a} against {name_b}: another order or other members"
        if head_a != head_b:
            return f"member {name_a}: its header ({head_a!r} against {head_b!r})"
        if body_a != body_b:
            return f"member {name_a}: {difference(name_a, body_a, body_b)}"
    if len(members_a) != len(members_b):
        return f"{len(members_a)} members against {len(members_b)}"
    return f"the archive's own fields, {first_byte(a, b)}"


def main():
    dir_a, dir_b, *names = sys.argv[1:]
    failed = False
    for name in names:
        try:
            a = open(f"{dir_a}/{name}", "rb").read()
            b = open(f"{dir_b}/{name}", "rb").read()
        except OSError as error:
            print(f"FAIL {name}: {error}", file=sys.stderr)
            failed = True
            continue
        if a != b:
            print(f"FAIL {name} differs: {difference(name, a, b)}", file=sys.stderr)
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
