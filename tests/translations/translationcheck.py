#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Brings copies of the translations up to date with the code, as lupdate
does, and fails on any string that has no context, is new or unfinished, or
whose translation lost a placeholder or its accelerator; on a count that is
not a plural; and on any source of the program with interface text that the
build's list of translated sources leaves out, or whose text lupdate did not
take in (a call lupdate cannot read).

translationcheck.py SOURCE_DIR CMAKE GENERATOR PROJECT_CMAKE LUPDATE TS..."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

source_dir, cmake, generator, project_cmake, lupdate, *ts_files = sys.argv[1:]
faults = []
# Not part of the program: its tests, the developers' tools and measurements.
NOT_SHOWN = {"tests", "tools", "bench", "fuzz"}
CALL = re.compile(r"\b(tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TR_N_NOOP|QT_TRANSLATE_N_NOOP)\s*\(")
LITERALS = re.compile(r'\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)')
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def program_sources():
    for root, dirs, files in os.walk(source_dir):
        if root == source_dir:
            dirs[:] = [d for d in dirs if d not in NOT_SHOWN and not d.startswith((".", "build"))]
        for name in files:
            if name.endswith((".cpp", ".h")):
                yield os.path.join(root, name)


def literal(text):
    """The text of adjacent C++ string literals."""
    parts = re.findall(r'"((?:[^"\\\n]|\\.)*)"', text)
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), "".join(parts))


def interface_texts(path):
    """The texts given literally to a translating call in a source."""
    code = open(path, encoding="utf-8").read()
    texts = []
    for call in CALL.finditer(code):
        rest = code[call.end():]
        if call.group(1) in ("translate", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_N_NOOP"):
            # The context comes first.
            context = LITERALS.match(rest)
            if not context or not rest[context.end():].lstrip().startswith(","):
                continue
            rest = rest[context.end():].lstrip()[1:]
        text = LITERALS.match(rest)
        if text:
            texts.append(literal(text.group(1)))
    return texts


with tempfile.TemporaryDirectory() as work:
    project = f"{work}/project.json"
    subprocess.run([cmake, f"-DIN_FILE={project_cmake}", f"-DOUT_FILE={project}", "-P", generator], check=True)
    with open(project, encoding="utf-8") as file:
        translated = {os.path.realpath(source) for source in json.load(file)["sources"]}
    wanted_texts = {}
    for path in program_sources():
        texts = interface_texts(path)
        if texts and os.path.realpath(path) not in translated:
            faults.append(f"{os.path.relpath(path, source_dir)} has interface text but is not among the translated sources")
        for text in texts:
            wanted_texts.setdefault(text, os.path.relpath(path, source_dir))
    copies = []
    for ts in ts_files:
        copy = f"{work}/{ts.rsplit('/', 1)[-1]}"
        shutil.copy(ts, copy)
        copies.append(copy)
    run = subprocess.run([lupdate, "-project", project, "-no-obsolete", "-locations", "none", "-ts", *copies],
                         capture_output=True, text=True, check=True)
    for line in (run.stdout + run.stderr).splitlines():
        if "without context" in line or "Cannot invoke tr()" in line:
            faults.append(line)

    placeholders = re.compile(r"%(?:\d+|n)")
    for copy in copies:
        name = copy.rsplit("/", 1)[-1]
        sources = {message.find("source").text or "" for message in ET.parse(copy).getroot().iter("message")}
        for text, path in wanted_texts.items():
            if text not in sources:
                faults.append(f"{name}: {path}: {text[:60]!r} is not in the translation")
        for context in ET.parse(copy).getroot().iter("context"):
            where = context.find("name").text
            for message in context.iter("message"):
                source = message.find("source").text or ""
                translation = message.find("translation")
                forms = translation.findall("numerusform")
                texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
                label = f"{name}: {where}: {source[:60]!r}"
                if "%n" in source and message.get("numerus") != "yes":
                    faults.append(f"{label} counts with %n but is not a plural")
                if translation.get("type") in ("unfinished", "vanished", "obsolete") or not all(texts):
                    faults.append(f"{label} is not translated")
                    continue
                for text in texts:
                    # A plural form may leave the number out ("one line").
                    wanted = placeholders.findall(source)
                    if forms:
                        wanted = [p for p in wanted if p != "%n"]
                        found = [p for p in placeholders.findall(text) if p != "%n"]
                    else:
                        found = placeholders.findall(text)
                    if sorted(wanted) != sorted(found):
                        faults.append(f"{label}: placeholders differ in {text[:60]!r}")
                    if source.replace("&&", "").count("&") != text.replace("&&", "").count("&"):
                        faults.append(f"{label}: accelerator differs in {text[:60]!r}")

print("\n".join(faults) if faults else f"{len(ts_files)} translations complete")
sys.exit(1 if faults else 0)
