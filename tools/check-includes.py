#!/usr/bin/env python3
"""The include rule of src/: a folder includes only the folders below it, and the core
includes nothing of the platform layer.

    main -> app -> console, process -> errors -> platform

process may include console (the pause reads through the console input unit); console
never includes process. platform includes nothing of ours. The core (cmake/core.cmake)
includes no platform header at all, directly or through another header: it reads through
the ByteSource its caller gives it, so no platform type or call is part of it.

Usage: tools/check-includes.py REPO_ROOT; prints each breach and exits 1 if there is one.
"""
import pathlib
import re
import sys

ALLOWED = {
    "main": {"app", "process"},
    "app": {"app", "console", "process", "errors"},
    "process": {"process", "console", "errors", "platform"},
    "console": {"console", "errors", "platform"},
    "errors": {"errors", "platform"},
    "platform": {"platform"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder(path):
    return path.parts[0] if len(path.parts) > 1 else path.stem


def includes(src, path):
    return [pathlib.Path(name) for name in INCLUDE.findall((src / path).read_text())]


def main():
    root = pathlib.Path(sys.argv[1])
    src = root / "src"
    breaches = []
    files = sorted(p.relative_to(src) for p in src.rglob("*.[ch]pp"))
    for path in files:
        for included in includes(src, path):
            if folder(included) not in ALLOWED[folder(path)]:
                breaches.append(f"src/{path}: includes {included} ({folder(path)} may not "
                                f"include {folder(included)})")

    core_list = (root / "cmake" / "core.cmake").read_text()
    core = re.findall(r"\$\{coulomb_source_dir\}/(\S+\.cpp)", core_list)
    if not core:
        breaches.append("cmake/core.cmake: no core sources found")
    for unit in core:
        seen, todo = set(), [pathlib.Path(unit)]
        while todo:
            path = todo.pop()
            for included in includes(src, path):
                if folder(included) == "platform":
                    breaches.append(f"src/{path}: includes {included}, in the core "
                                    f"through src/{unit}")
                elif included not in seen:
                    seen.add(included)
                    todo.append(included)

    for breach in breaches:
        print(breach, file=sys.stderr)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
