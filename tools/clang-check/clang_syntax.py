#!/usr/bin/env python3
"""Compiles every C++ file of a build's compile database with clang, syntax
only, in parallel: a construct clang refuses fails here even though the
build's own compiler took it. Needs the build done (generated headers).

The build's precompiled prefix header is g++'s; in its place one clang
precompiled header of Qt and the test framework serves every file that used
it (not validated against each file's options: the check reads code, it
generates none)."""
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

# Options of the build's compiler that clang does not know or that would
# make it write files.
DROP = {"-fno-gnu-unique", "-Winvalid-pch", "-c", "-g"}
DROP_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
DROP_PREFIX = ("-MD", "-MMD", "-fdiagnostics-color", "-O")

PREFIX = """#include <QtCore/QtCore>
#include <QtGui/QtGui>
#include <QtWidgets/QtWidgets>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
"""


def arguments(entry):
    args = entry.get("arguments") or shlex.split(entry["command"])
    while args and os.path.basename(args[0]) == "ccache":
        args = args[1:]
    return args[1:]


def clang_command(entry, clang, pch):
    out = [clang, "-fsyntax-only", "-w"]
    args = arguments(entry)
    i = 0
    while i < len(args):
        a = args[i]
        if a in DROP_WITH_VALUE:
            i += 2
            continue
        if a in DROP or a.startswith(DROP_PREFIX):
            i += 1
            continue
        if a == "-include" and i + 1 < len(args) and os.path.exists(args[i + 1] + ".gch"):
            out += pch(args[i + 1])
            i += 2
            continue
        out.append(a)
        i += 1
    return out


def build_pch(entries, clang, scratch):
    """One clang PCH with every Qt module's include folder and define the
    prefixed files use; None when clang cannot make it."""
    options = []
    for entry in entries:
        args = arguments(entry)
        if "-include" not in args:
            continue
        for i, a in enumerate(args):
            pair = None
            if a in ("-isystem", "-I") and i + 1 < len(args):
                pair = [a, args[i + 1]]
            elif a.startswith("-D") and a != "-D":
                pair = [a]
            elif a.startswith("-std="):
                pair = [a]
            if pair and pair not in options:
                options.append(pair)
    if not options:
        return None  # no file uses the prefix header
    header = os.path.join(scratch, "prefixo.hxx")
    with open(header, "w") as f:
        f.write(PREFIX)
    pch = header + ".pch"
    flat = [x for pair in options for x in pair]
    r = subprocess.run([clang, "-x", "c++-header", "-fPIC", "-w"] + flat + [header, "-o", pch],
                       capture_output=True, text=True)
    if r.returncode != 0:
        sys.stderr.write("clang precompiled header not made, files are read whole:\n" + r.stderr[:2000])
        return None
    return pch


def main():
    if len(sys.argv) < 2:
        print("usage: clang_syntax.py <build dir> [jobs]", file=sys.stderr)
        return 2
    build = sys.argv[1]
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count() or 1
    clang = os.environ.get("CLANGXX", "clang++")
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = [e for e in json.load(f) if e["file"].endswith((".cpp", ".cc", ".cxx"))]

    inicio = time.monotonic()
    scratch = tempfile.mkdtemp(prefix="clang-syntax-")
    try:
        pch = build_pch(entries, clang, scratch)

        def prefix(path):
            if pch:
                return ["-include-pch", pch, "-Xclang", "-fno-validate-pch"]
            copy = os.path.join(scratch, "copia-" + str(abs(hash(path))) + ".hxx")
            if not os.path.exists(copy):
                shutil.copyfile(path, copy)
            return ["-include", copy]

        def check(entry):
            r = subprocess.run(clang_command(entry, clang, prefix), cwd=entry["directory"], capture_output=True,
                               text=True)
            return entry["file"], r.returncode, r.stderr

        failed = 0
        with ThreadPoolExecutor(max_workers=jobs) as pool:
            for path, rc, err in pool.map(check, entries):
                if rc != 0:
                    failed += 1
                    sys.stderr.write(f"clang refuses {path}:\n{err}\n")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"clang syntax check: {len(entries)} files, {failed} refused, {time.monotonic() - inicio:.0f} s", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
