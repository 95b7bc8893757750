#!/usr/bin/env python3
"""Checks that every source, and every header, compiles alone.

    python3 tools/compila_da_soli.py [build folder [text]]    (default: build)

With a text, only the sources and headers whose path holds it.

A unity build (tools/build.sh) compiles the sources of a target in batches, so a source that
misses an include, or uses a name that only a neighbour of its batch declares, still builds
there and fails in a plain build (QV_UNITY=OFF). This pass parses each source alone
(-fsyntax-only) with the compile flags of its target from the build's compile_commands.json:
a unity batch's flags for each source it includes, a source compiled alone with its own. The
headers, with QV_HEADER_DA_SOLI=1, are the sources of the target header_autonomi (one header
each, see cmake/Quovara.cmake): on two cores with nothing kept they add about two thirds to the
sources' time, so the test command leaves them out.

The sources the build compiles outside the batches are compiled alone there already and are
only counted. A source that passed is not parsed again while its flags, its own text and every file it
included (the compiler's dependency list) are unchanged; those passes are kept in the compiler
cache's folder (CCACHE_DIR, or ccache's own, or ~/.cache), under quovara-da-soli, with paths of
the checkout and of the build folder written relatively, so that another clone of the same
sources reuses them. JOBS parallel compiles (default: the cores this process may run on).
Exit status 1 when one source or header fails, with the compiler's messages.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def cache_folder():
    base = os.environ.get("CCACHE_DIR")
    if not base:
        try:
            base = subprocess.run(["ccache", "-k", "cache_dir"], capture_output=True, text=True,
                                  check=True).stdout.strip()
        except (OSError, subprocess.CalledProcessError):
            base = ""
    if not base:
        base = os.path.join(os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")))
    return os.path.join(base, "quovara-da-soli")


class Paths:
    """Writes the checkout's and the build folder's paths relatively, so that clones agree."""

    def __init__(self, build):
        self.build = os.path.realpath(build)

    def relative(self, path):
        path = os.path.normpath(path)
        if path == self.build or path.startswith(self.build + os.sep):
            return "@build" + path[len(self.build):]
        if path == ROOT or path.startswith(ROOT + os.sep):
            return "@src" + path[len(ROOT):]
        return path

    def text(self, text):
        return text.replace(self.build, "@build").replace(ROOT, "@src")


def compiler_arguments(entry):
    """The compiler and its flags, without the launcher, the input, the output and the make rules."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    while args and (args[0] == "env" or "=" in args[0] or os.path.basename(args[0]) == "ccache"):
        args = args[1:]
    kept, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MT", "-MF", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD") or a == entry["file"]:
            continue
        kept.append(a)
    return kept


def units(build, paths):
    """(name shown, source file, compiler arguments, kind) of every source and header to check."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    found = {}
    for e in entries:
        file = os.path.normpath(os.path.join(e["directory"], e["file"]))
        args = compiler_arguments(e)
        rel = paths.relative(file)
        shown = lambda path: paths.relative(path).replace("@src/", "", 1)
        if re.search(r"/unity_[0-9]+_cxx\.cxx$", file):
            with open(file, encoding="utf-8") as f:
                for source in UNITY_INCLUDE.findall(f.read()):
                    source = os.path.normpath(source)
                    found.setdefault(source, (shown(source), source, args, "source"))
        elif rel.startswith("@build/header_autonomi/") and os.environ.get("QV_HEADER_DA_SOLI") == "1":
            with open(file, encoding="utf-8") as f:
                header = UNITY_INCLUDE.findall(f.read())
            found.setdefault(file, (header[0] if header else rel, file, args, "header"))
        elif rel.startswith("@src/") and file.endswith((".cpp", ".cc", ".cxx", ".c")):
            # outside the unity batches the build itself compiles it alone, with these flags
            found[file] = (shown(file), file, args, "built")
    return sorted(found.values())


def dependencies(text):
    """The files of a make rule written by the compiler."""
    text = text.replace("\\\n", " ")
    _, _, deps = text.partition(": ")
    return [d.replace("\\ ", " ") for d in re.split(r"(?<!\\)\s+", deps.strip()) if d]


class Hashes:
    def __init__(self):
        self.known = {}

    def of(self, path):
        h = self.known.get(path)
        if h is None:
            try:
                with open(path, "rb") as f:
                    h = hashlib.sha256(f.read()).hexdigest()
            except OSError:
                h = "missing"
            self.known[path] = h
        return h


def main():
    build = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    paths = Paths(build)
    todo = units(build, paths)
    if len(sys.argv) > 2:
        todo = [u for u in todo if sys.argv[2] in u[0]]
    if not todo:
        print("every-source-alone check: no source found in " + os.path.join(build, "compile_commands.json"))
        return 1
    cache = cache_folder()
    os.makedirs(cache, exist_ok=True)
    version = subprocess.run([todo[0][2][0], "--version"], capture_output=True, text=True).stdout
    hashes = Hashes()
    jobs = int(os.environ.get("JOBS") or len(os.sched_getaffinity(0)))
    start = time.monotonic()

    def key(unit):
        name, _, args, _ = unit
        text = "\n".join([version, name] + [paths.text(a) for a in args])
        return hashlib.sha256(text.encode()).hexdigest()

    def unchanged(unit):
        try:
            with open(os.path.join(cache, key(unit) + ".json"), encoding="utf-8") as f:
                recorded = json.load(f)
        except (OSError, ValueError):
            return False
        for rel, digest in recorded:
            path = rel.replace("@build", build, 1) if rel.startswith("@build") else rel.replace("@src", ROOT, 1)
            if hashes.of(path) != digest:
                return False
        return True

    def check(unit):
        name, source, args, _ = unit
        with tempfile.TemporaryDirectory(prefix="da_soli.") as tmp:
            rule = os.path.join(tmp, "deps.d")
            run = subprocess.run(args + ["-fsyntax-only", "-MD", "-MF", rule, source],
                                 cwd=build, capture_output=True, text=True)
            if run.returncode != 0:
                return name, run.stderr or run.stdout
            with open(rule, encoding="utf-8") as f:
                deps = dependencies(f.read())
        recorded = [[paths.relative(os.path.join(build, d)), hashes.of(os.path.join(build, d))] for d in deps]
        fd, partial = tempfile.mkstemp(dir=cache, prefix=".parziale.")
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            json.dump(recorded, f)
        os.replace(partial, os.path.join(cache, key(unit) + ".json"))
        return name, None

    built = sum(1 for u in todo if u[3] == "built")
    todo = [u for u in todo if u[3] != "built"]
    pending = [u for u in todo if not unchanged(u)]
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        for name, error in pool.map(check, pending):
            if error is not None:
                failures.append(name)
                print("FAILED alone: " + name + "\n" + error, flush=True)
    sources = sum(1 for u in todo if u[3] == "source")
    headers = len(todo) - sources
    failed_sources = sum(1 for u in todo if u[3] == "source" and u[0] in failures)
    failed_headers = len(failures) - failed_sources
    print("every-source-alone check: %d of %d sources and %d of %d headers compile alone "
          "(%d more sources compiled alone by the build; %d parsed now on %d jobs, %d unchanged since "
          "they passed), %.0f s"
          % (sources - failed_sources, sources, headers - failed_headers, headers, built, len(pending), jobs,
             len(todo) - len(pending), time.monotonic() - start))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
