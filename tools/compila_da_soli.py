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
only counted, unless the build gives them its precompiled headers (tools/build.sh does), whose
forced include would hide what a source misses: those are parsed as the others are, and every
source without the precompiled headers' flags. A source that passed is not parsed again while its flags, its own text and every file it
included (the compiler's dependency list) are unchanged; those passes are kept in the compiler
cache's folder (CCACHE_DIR, or ccache's own, or ~/.cache), under quovara-da-soli, with paths of
the checkout and of the build folder written relatively, so that another clone of the same
sources reuses them. JOBS parallel compiles (default: the cores this process may run on).
Exit status 1 when one source or header fails, with the compiler's messages.

A fresh clone has no such passes: parsing the about 1,700 sources takes some 45 minutes on two
cores. The sources that passed are therefore also written in tools/compila_da_soli.passati, by
a digest of what the compiler reads for each: the compiler's version, the unit's flags, and the
name and content of every file its unity batch included (the build's dependency log, `ninja -t
deps`: a superset of the source's own includes, the system's headers among them), the
checkout's and build folder's paths written relatively in names and in generated files. A source
whose digest is recorded passes without being parsed: the same compiler given the same files and
flags gives the same verdict. Any change of a source, of a header its batch includes or of its
flags gives another digest, and that source is parsed. A unit the log does not cover (the
headers) is digested by its preprocessed text (-E, with its line marks) instead.

    python3 tools/compila_da_soli.py --registra [build folder]

checks every source (the headers too with QV_HEADER_DA_SOLI=1) and writes the file anew with the
digests of those that pass; a commit that changes sources or headers commits it again.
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
RECORD = os.path.join(ROOT, "tools", "compila_da_soli.passati")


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


def command_of(entry):
    """The words of a compile command of compile_commands.json."""
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def compiler_arguments(entry):
    """The compiler and its flags, without the launcher, the input, the output, the make rules and
    the precompiled headers."""
    args = command_of(entry)
    while args and (args[0] == "env" or "=" in args[0] or os.path.basename(args[0]) == "ccache"):
        args = args[1:]
    kept, skip = [], False
    for i, a in enumerate(args):
        if skip:
            skip = False
            continue
        if a in ("-o", "-MT", "-MF", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD", "-Winvalid-pch") or a == entry["file"]:
            continue
        if uses_pch(args, i):
            skip = True
            continue
        kept.append(a)
    return kept


def uses_pch(args, i):
    """Whether args[i] starts the forced include of CMake's precompiled headers."""
    return args[i] == "-include" and i + 1 < len(args) and args[i + 1].endswith("cmake_pch.hxx")


def built_with_pch(entry):
    args = command_of(entry)
    return any(uses_pch(args, i) for i in range(len(args)))


def object_of(entry):
    """The object file a compile command writes, as the build's dependency log names it."""
    args = command_of(entry)
    for i, a in enumerate(args[:-1]):
        if a == "-o":
            return os.path.normpath(args[i + 1])
    return None


def units(build, paths):
    """(name shown, source file, compiler arguments, kind, object of its unity batch or None) of
    every source and header to check."""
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
                    found.setdefault(source, (shown(source), source, args, "source", object_of(e)))
        elif rel.startswith("@build/header_autonomi/") and os.environ.get("QV_HEADER_DA_SOLI") == "1":
            with open(file, encoding="utf-8") as f:
                header = UNITY_INCLUDE.findall(f.read())
            found.setdefault(file, (header[0] if header else rel, file, args, "header", None))
        elif rel.startswith("@src/") and file.endswith((".cpp", ".cc", ".cxx", ".c")):
            # outside the unity batches the build itself compiles it alone, with these flags,
            # unless its program is built on request only (qv_su_richiesta) and is not built yet
            obj = object_of(e)
            if built_with_pch(e) or (obj and not os.path.exists(os.path.join(build, obj))):
                found[file] = (shown(file), file, args, "source", obj)
            else:
                found[file] = (shown(file), file, args, "built", None)
    return sorted(found.values())


def dependencies(text):
    """The files of a make rule written by the compiler."""
    text = text.replace("\\\n", " ")
    _, _, deps = text.partition(": ")
    return [d.replace("\\ ", " ") for d in re.split(r"(?<!\\)\s+", deps.strip()) if d]


def batch_dependencies(build):
    """Every file each object of the build included, by the object's path, from the dependency
    log of the build (ninja -t deps): only the objects whose log is up to date."""
    try:
        out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                             check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return {}
    found, current = {}, None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line[0].isspace():
            target, _, state = line.partition(": #deps")
            current = found.setdefault(os.path.normpath(target), []) if state.endswith("(VALID)") else None
        elif current is not None:
            current.append(os.path.normpath(os.path.join(build, line.strip())))
    return found


class Hashes:
    """Digests of files' contents; those the build folder holds (generated: batches, moc) with the
    checkout's and the build folder's paths written relatively, as other clones write them."""

    def __init__(self, paths):
        self.known = {}
        self.paths = paths

    def of(self, path):
        h = self.known.get(path)
        if h is None:
            try:
                with open(path, "rb") as f:
                    data = f.read()
                if self.paths.relative(path).startswith("@build"):
                    data = data.replace(self.paths.build.encode(), b"@build").replace(ROOT.encode(), b"@src")
                h = hashlib.sha256(data).hexdigest()
            except OSError:
                h = "missing"
            self.known[path] = h
        return h


def read_record():
    """The digests of tools/compila_da_soli.passati, by the name of their source or header."""
    kept = {}
    try:
        with open(RECORD, encoding="utf-8") as f:
            for line in f:
                digest, _, name = line.rstrip("\n").partition(" ")
                if name and not digest.startswith("#"):
                    kept[name] = digest
    except OSError:
        pass
    return kept


def write_record(digests):
    fd, partial = tempfile.mkstemp(dir=os.path.dirname(RECORD), prefix=".parziale.")
    with os.fdopen(fd, "w", encoding="utf-8") as f:
        f.write("# Sources and headers that compile alone, by the digest of what the compiler reads for them\n"
                "# (tools/compila_da_soli.py --registra writes this file).\n")
        for name in sorted(digests):
            f.write("%s %s\n" % (digests[name], name))
    os.replace(partial, RECORD)


def main():
    args = sys.argv[1:]
    register = "--registra" in args
    args = [a for a in args if a != "--registra"]
    build = os.path.realpath(args[0] if args else os.path.join(ROOT, "build"))
    paths = Paths(build)
    todo = units(build, paths)
    if len(args) > 1:
        todo = [u for u in todo if args[1] in u[0]]
    if not todo:
        print("every-source-alone check: no source found in " + os.path.join(build, "compile_commands.json"))
        return 1
    cache = cache_folder()
    os.makedirs(cache, exist_ok=True)
    version = subprocess.run([todo[0][2][0], "--version"], capture_output=True, text=True).stdout
    hashes = Hashes(paths)
    batches = batch_dependencies(build)
    jobs = int(os.environ.get("JOBS") or len(os.sched_getaffinity(0)))
    start = time.monotonic()

    def key(unit):
        name, _, args, _, _ = unit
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

    def remember(unit, deps):
        """Keeps the unit's pass with the digests of the files it included."""
        recorded = [[paths.relative(os.path.join(build, d)), hashes.of(os.path.join(build, d))] for d in deps]
        fd, partial = tempfile.mkstemp(dir=cache, prefix=".parziale.")
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            json.dump(recorded, f)
        os.replace(partial, os.path.join(cache, key(unit) + ".json"))

    def check(unit):
        name, source, args, _, _ = unit
        with tempfile.TemporaryDirectory(prefix="da_soli.") as tmp:
            rule = os.path.join(tmp, "deps.d")
            run = subprocess.run(args + ["-fsyntax-only", "-MD", "-MF", rule, source],
                                 cwd=build, capture_output=True, text=True)
            if run.returncode != 0:
                return name, run.stderr or run.stdout
            with open(rule, encoding="utf-8") as f:
                remember(unit, dependencies(f.read()))
        return name, None

    batch_digests = {}

    def batch_digest(obj):
        """The digest of the files a batch's object included, each by its name and content."""
        d = batch_digests.get(obj)
        if d is None:
            digest = hashlib.sha256()
            for name, path in sorted((paths.relative(p), p) for p in batches[obj]):
                digest.update(b"\0" + name.encode() + b"\0" + hashes.of(path).encode())
            d = batch_digests[obj] = digest.hexdigest()
        return d

    def recorded_digest(unit):
        """(name, the digest of what the compiler reads for the unit, the files it included)."""
        deps = batches.get(unit[4]) if unit[4] else None
        if deps:
            # The files its unity batch included, a superset of the source's own includes, with
            # the compiler's version and the unit's flags.
            digest = hashlib.sha256((key(unit) + "\0" + batch_digest(unit[4])).encode())
            return unit[0], digest.hexdigest(), deps
        return preprocessed(unit)

    def preprocessed(unit):
        """(name, the digest of the unit's preprocessed text with its compiler and flags, the files
        it included); no digest when the preprocessor fails."""
        name, source, args, _, _ = unit
        with tempfile.TemporaryDirectory(prefix="da_soli.") as tmp:
            rule = os.path.join(tmp, "deps.d")
            run = subprocess.run(args + ["-E", "-MD", "-MF", rule, "-o", "-", source], cwd=build, capture_output=True)
            if run.returncode != 0:
                return name, None, []
            with open(rule, encoding="utf-8") as f:
                deps = dependencies(f.read())
        text = run.stdout.replace(build.encode(), b"@build").replace(ROOT.encode(), b"@src")
        digest = hashlib.sha256()
        digest.update(key(unit).encode())  # the compiler's version, the unit and its flags
        digest.update(b"\0")
        digest.update(text)
        return name, digest.hexdigest(), deps

    built = sum(1 for u in todo if u[3] == "built")
    todo = [u for u in todo if u[3] != "built"]
    # Registering digests every unit; those unchanged since they passed here are not parsed again.
    fresh = {u[0] for u in todo if unchanged(u)}
    pending = todo if register else [u for u in todo if u[0] not in fresh]
    record = read_record()
    digests, included = {}, {}
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        if record or register:
            for name, digest, deps in pool.map(recorded_digest, pending):
                if digest is not None:
                    digests[name], included[name] = digest, deps
        recorded = [u for u in pending if (register and u[0] in fresh and u[0] in digests)
                    or (record.get(u[0]) and digests.get(u[0]) == record[u[0]])]
        passed_by_record = {u[0] for u in recorded}
        parsed = [u for u in pending if u[0] not in passed_by_record]
        for name, error in pool.map(check, parsed):
            if error is not None:
                failures.append(name)
                digests.pop(name, None)
                print("FAILED alone: " + name + "\n" + error, flush=True)
    for unit in recorded:
        # kept here too, so that the next run in this clone digests nothing
        remember(unit, included[unit[0]])
    if register:
        # the sources and headers of another run (a text given, the headers left out) stay
        names = {u[0] for u in todo}
        kept = {name: d for name, d in record.items() if name not in names}
        kept.update(digests)
        write_record(kept)
    sources = sum(1 for u in todo if u[3] == "source")
    headers = len(todo) - sources
    failed_sources = sum(1 for u in todo if u[3] == "source" and u[0] in failures)
    failed_headers = len(failures) - failed_sources
    print("every-source-alone check: %d of %d sources and %d of %d headers compile alone "
          "(%d more sources compiled alone by the build; %d parsed now on %d jobs, %d unchanged since "
          "they passed, %d passed by the digests %s records), %.0f s"
          % (sources - failed_sources, sources, headers - failed_headers, headers, built, len(parsed), jobs,
             len(todo) - len(pending), len(recorded), os.path.relpath(RECORD, ROOT), time.monotonic() - start))
    if register:
        print("%s: %d digests written" % (os.path.relpath(RECORD, ROOT), len(digests)))
    elif parsed and not failures:
        print("(%d parsed: `python3 tools/compila_da_soli.py --registra` records them for a fresh clone)" % len(parsed))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
