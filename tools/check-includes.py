#!/usr/bin/env python3
"""The include rule of src/: each folder includes, besides its own, only folders below it,
as ALLOWED says, top to bottom; platform includes nothing of ours; and the core
(cmake/core.cmake lists its sources: numeric, records and errors, the error numbers and
their message table) reaches, directly or through another header, nothing outside its own
folders. The core reads through the ByteSource its caller gives it and returns error
numbers, so no platform type or call and no report is part of it.

Usage: tools/check-includes.py REPO_ROOT; prints each breach and exits 1 if there is one.
"""
import pathlib
import re
import sys

# The folders of src/ from the top down, each with the folders below it that it may
# include. process includes console and records: the pause reads through the console
# input unit.
ALLOWED = {
    "main": {"app", "process"},
    "app": {"console", "process", "report"},
    "process": {"console", "records", "report", "platform"},
    "console": {"records", "numeric", "errors", "report", "platform"},
    "report": {"errors", "platform"},
    "records": {"numeric", "errors"},
    "numeric": {"errors"},
    "errors": set(),
    "platform": set(),
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder(path):
    return path.parts[0] if len(path.parts) > 1 else path.stem


def allowed(folders, included):
    return folder(included) in folders


def includes(src, path):
    return [pathlib.Path(name) for name in INCLUDE.findall((src / path).read_text())]


def main():
    root = pathlib.Path(sys.argv[1])
    src = root / "src"
    breaches = []
    order = list(ALLOWED)
    for name, below in ALLOWED.items():
        for other in sorted(below - set(order[order.index(name) + 1:])):
            breaches.append(f"tools/check-includes.py: {name} may include {other}, which is "
                            f"not below it")
    files = sorted(p.relative_to(src) for p in src.rglob("*.[ch]pp"))
    for path in files:
        for included in includes(src, path):
            if not allowed(ALLOWED[folder(path)] | {folder(path)}, included):
                breaches.append(f"src/{path}: includes {included} ({folder(path)} may not "
                                f"include it)")

    # The core as cmake/core.cmake lists it: its folders are those of its sources, and
    # every source in them is listed.
    core_list = (root / "cmake" / "core.cmake").read_text()
    core = sorted(pathlib.Path(name)
                  for name in re.findall(r"\$\{coulomb_source_dir\}/(\S+\.cpp)", core_list))
    if not core:
        breaches.append("cmake/core.cmake: no core sources found")
    core_folders = {folder(unit) for unit in core}
    missing = set(core) - set(files)
    for unit in sorted(missing):
        breaches.append(f"cmake/core.cmake: lists src/{unit}, which does not exist")
    for path in files:
        if path.suffix == ".cpp" and folder(path) in core_folders and path not in core:
            breaches.append(f"src/{path}: in a folder of the core, not in cmake/core.cmake")
    for unit in sorted(set(core) - missing):
        seen, todo = set(), [unit]
        while todo:
            path = todo.pop()
            for included in includes(src, path):
                if not allowed(core_folders, included):
                    breaches.append(f"src/{path}: includes {included}, outside the core, "
                                    f"in it through src/{unit}")
                elif included not in seen:
                    seen.add(included)
                    todo.append(included)

    for breach in breaches:
        print(breach, file=sys.stderr)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
