#!/usr/bin/env python3
"""Line coverage of the fight from a coverage build's counters.

    tools/coverage/report.py BUILD_DIR [--under src/Core] [--unrun FILE_PART...] [--functions]

Reads every counter file of the build through gcov's JSON output, merges the lines of each source (a header seen
from many translation units counts once, with the highest count), and prints per file and in total the lines that
ran. --unrun lists the lines that never ran in the files whose path contains one of the given parts; --functions
lists the functions that never ran.
"""
import argparse
import gzip
import json
import os
import subprocess
import sys
from collections import defaultdict


def counter_files(build):
    for root, _dirs, files in os.walk(build):
        for name in files:
            if name.endswith(".gcno"):
                yield os.path.join(root, name)


def read_gcov(build, notes):
    """Yields gcov's JSON record of each notes file (data missing means: nothing ran)."""
    # gcov writes the JSON of every input to its standard output, one document per line.
    for start in range(0, len(notes), 200):
        batch = notes[start:start + 200]
        result = subprocess.run(["gcov", "--json-format", "--stdout", *batch], cwd=build, capture_output=True)
        for line in result.stdout.splitlines():
            line = line.strip()
            if line:
                yield json.loads(line)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--under", default="src/Core")
    parser.add_argument("--unrun", nargs="*", default=[])
    parser.add_argument("--functions", action="store_true")
    options = parser.parse_args()

    build = os.path.abspath(options.build)
    source = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    under = os.path.join(source, options.under) + os.sep
    notes = [n for n in counter_files(build) if os.sep + options.under.replace("/", os.sep) + os.sep in n]
    lines = defaultdict(dict)  # file -> line -> count
    functions = defaultdict(dict)  # file -> (line, name) -> count
    for record in read_gcov(build, notes):
        for entry in record.get("files", []):
            path = os.path.normpath(os.path.join(record.get("current_working_directory", build), entry["file"]))
            if not path.startswith(under):
                continue
            seen = lines[path]
            for line in entry["lines"]:
                number = line["line_number"]
                seen[number] = max(seen.get(number, 0), line["count"])
            for function in entry.get("functions", []):
                key = (function["start_line"], function["demangled_name"])
                functions[path][key] = max(functions[path].get(key, 0), function["execution_count"])

    total = ran = 0
    rows = []
    for path in sorted(lines):
        counts = lines[path]
        hit = sum(1 for c in counts.values() if c > 0)
        total += len(counts)
        ran += hit
        rows.append((os.path.relpath(path, source), hit, len(counts)))
    for name, hit, count in rows:
        print(f"{100.0 * hit / count if count else 100.0:6.1f}%  {hit:5d}/{count:<5d}  {name}")
    print(f"total {100.0 * ran / total if total else 100.0:.1f}% of {total} lines ({ran} ran)")

    for path in sorted(lines):
        rel = os.path.relpath(path, source)
        if not any(part in rel for part in options.unrun):
            continue
        unrun = sorted(n for n, c in lines[path].items() if c == 0)
        if not unrun:
            continue
        with open(path, encoding="utf-8") as text:
            source_lines = text.read().splitlines()
        print(f"\n== {rel}: {len(unrun)} lines never ran")
        for n in unrun:
            print(f"{n:5d}  {source_lines[n - 1] if n <= len(source_lines) else ''}")
    if options.functions:
        for path in sorted(functions):
            never = sorted(k for k, c in functions[path].items() if c == 0)
            for line, name in never:
                print(f"never ran: {os.path.relpath(path, source)}:{line} {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
