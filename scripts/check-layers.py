#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own, or a header private to its folder.

The layers are the rows of the table under "Layers, from the bottom up" in HACKING.md: each row names
its folders (`src/x/`), the first row is the bottom. A file may include headers of its own layer and
of the layers below it. An upward include that the code still has and that is being worked away is
named, file and header, in the tolerated list (check-layers.tolerated beside this script); that list
only shrinks: an entry the code no longer has fails the check until it is taken out.

A few headers are private to their folder and to the files named in PRIVATE_HEADERS: the main window's
class, which the windows above reach only through its commands (mainwindow/MainWindowCommands.h) and
the application object alone composes. A tolerated entry excuses such an include as it does an upward one.

Usage: check-layers.py [--graph] [--src DIR] [--hacking FILE] [--tolerated FILE]
  --graph  prints the folders' include graph (folder -> folder: count of includes) and exits.
Exit status 1 and one line per finding when an include goes up, a private header is included from
elsewhere, a folder is missing from the table, or a tolerated entry is stale.
"""
import argparse
import os
import re
import sys
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
INCLUDE_RE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/([^"]+)"', re.M)
FOLDER_RE = re.compile(r'`src/([\w-]+)/`')
# header -> the files outside its own folder that may include it (paths under src/)
PRIVATE_HEADERS = {'mainwindow/Tocsinet.h': ('app/App.cpp',)}


def read_layers(hacking):
    """The folders of each layer, bottom first, from the table that follows the "Layers" line."""
    with open(hacking, encoding='utf-8') as f:
        lines = f.read().splitlines()
    start = next((i for i, line in enumerate(lines) if line.startswith('Layers, from the bottom up')), None)
    if start is None:
        sys.exit(f'{hacking}: no "Layers, from the bottom up" table')
    layers = {}
    names = []
    row = start + 1
    while row < len(lines) and not lines[row].startswith('|'):
        row += 1
    for line in lines[row:]:
        if not line.startswith('|'):
            break
        cells = [c.strip() for c in line.strip('|').split('|')]
        if len(cells) < 2 or set(cells[0]) <= set('-: '):
            continue
        folders = FOLDER_RE.findall(cells[1])
        if not folders:
            continue
        names.append(cells[0])
        for folder in folders:
            layers[folder] = len(names) - 1
    return layers, names


def read_includes(src):
    """(file relative to src, its folder, the included folder, the included path) for every quoted include."""
    found = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(root, name)
            relative = os.path.relpath(path, src).replace(os.sep, '/')
            if '/' not in relative:
                continue  # main.cpp stands above every layer
            folder = relative.split('/')[0]
            with open(path, encoding='utf-8', errors='replace') as f:
                text = f.read()
            for m in INCLUDE_RE.finditer(text):
                found.append((relative, folder, m.group(1), m.group(1) + '/' + m.group(2)))
    return sorted(found)


def read_tolerated(path):
    tolerated = set()
    if not os.path.exists(path):
        return tolerated
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            source, _, target = line.partition('->')
            tolerated.add((source.strip(), target.strip()))
    return tolerated


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--graph', action='store_true')
    parser.add_argument('--src', default=os.path.join(HERE, '..', 'src'))
    parser.add_argument('--hacking', default=os.path.join(HERE, '..', 'HACKING.md'))
    parser.add_argument('--tolerated', default=os.path.join(HERE, 'check-layers.tolerated'))
    args = parser.parse_args()

    includes = read_includes(args.src)
    if args.graph:
        edges = Counter((folder, target) for _, folder, target, _ in includes if folder != target)
        for (folder, target), count in sorted(edges.items()):
            print(f'{folder} -> {target}: {count}')
        return 0

    layers, names = read_layers(args.hacking)
    tolerated = read_tolerated(args.tolerated)
    findings = []
    seen = set()
    for relative, folder, target, header in includes:
        for f in (folder, target):
            if f not in layers and (f, None) not in seen:
                seen.add((f, None))
                findings.append(f'src/{f}/ is in no layer of the table in HACKING.md')
        entry = (f'src/{relative}', header)
        allowed = PRIVATE_HEADERS.get(header)
        if allowed is not None and folder != target and relative not in allowed:
            if entry in tolerated:
                seen.add(entry)
            else:
                others = ', '.join(f'src/{a}' for a in allowed)
                findings.append(f'src/{relative}: includes {header}: only src/{target}/ and {others} may include it; '
                                'the others go through mainwindow/MainWindowCommands.h')
            continue
        if folder not in layers or target not in layers or layers[target] <= layers[folder]:
            continue
        if entry in tolerated:
            seen.add(entry)
            continue
        findings.append(f'src/{relative}: includes {header}: {names[layers[folder]]} '
                        f'must not include {names[layers[target]]}, a layer above it')
    for source, header in sorted(tolerated - seen):
        findings.append(f'{os.path.basename(args.tolerated)}: {source} -> {header} is gone from the code; '
                        'take it out of the list')
    for line in findings:
        print(line)
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
