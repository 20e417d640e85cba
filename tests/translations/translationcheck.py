#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Brings copies of the translations up to date with the code, as lupdate
does, and fails on any string that has no context, is new or unfinished, or
whose translation lost a placeholder or its accelerator.

translationcheck.py CMAKE GENERATOR PROJECT_CMAKE LUPDATE TS..."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

cmake, generator, project_cmake, lupdate, *ts_files = sys.argv[1:]
faults = []
with tempfile.TemporaryDirectory() as work:
    project = f"{work}/project.json"
    subprocess.run([cmake, f"-DIN_FILE={project_cmake}", f"-DOUT_FILE={project}", "-P", generator], check=True)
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
        for context in ET.parse(copy).getroot().iter("context"):
            where = context.find("name").text
            for message in context.iter("message"):
                source = message.find("source").text or ""
                translation = message.find("translation")
                forms = translation.findall("numerusform")
                texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
                label = f"{name}: {where}: {source[:60]!r}"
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
