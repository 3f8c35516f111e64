#!/usr/bin/env python3
"""How tangled the game's includes are: the simulation-to-screen include pairs and the largest
include cycle.

    tools/include_graph.py [ROOT] [--members] [--pairs]

ROOT is a checkout (default: this one). It prints the number of simulation-to-screen pairs, the
simulation files that hold them (the busiest first) and the size of the largest include cycle.
--pairs lists the pairs, --members the classes in the largest cycle.

Which file is simulation and which a screen is the rule at the top of
tests/lint/sim_screen_includes.txt; the pairs counted here are that list's lines, which the
layering lint keeps true.

A cycle is counted between classes, not files: a class is its header with every source file that
defines its members (SIM_SIM.h, SIM_SIM.cpp and any other file holding SIM_SIM:: definitions), so
that moving code into a file of its own shortens no cycle by itself. Two classes are in one cycle
when each reaches the other through includes.
"""
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# A definition at the top level of a file: "void SIM_SIM::NextDay() {", "GUI_X* GUI_X::PTheWindow".
MEMBER = re.compile(r'^[A-Za-z_][^\n;{}()]*?\b([A-Za-z_]\w*)::~?[A-Za-z_]\w*', re.M)
SIM_FOLDERS = ("src/sim_core/", "src/people/", "src/daily_life/", "src/savegame/")
SCREEN_FOLDERS = ("src/gui_toolkit/", "src/front_end/", "src/day_screens/", "src/social_screens/")


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


def is_simulation(rel):
    name = os.path.basename(rel)
    return rel.startswith(SIM_FOLDERS) or (rel.startswith("src/") and name.startswith(("SIM_", "HOOK_")))


def is_screen(rel):
    name = os.path.basename(rel)
    return rel.startswith(SCREEN_FOLDERS) or (rel.startswith("src/") and name.startswith("GUI"))


def source_files(root):
    for top in ("platform", "libsrc", "src"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith((".h", ".cpp")):
                    path = os.path.join(folder, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/"), path


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    texts = {rel: strip_comments(open(path, encoding="latin-1").read()) for rel, path in source_files(root)}
    headers = {os.path.basename(rel): rel for rel in texts if rel.endswith(".h")}
    includes = {rel: [headers[n] for n in INCLUDE.findall(text) if n in headers] for rel, text in texts.items()}

    pairs = sorted((rel, os.path.basename(h)) for rel, hs in includes.items() if is_simulation(rel)
                   for h in hs if is_screen(h))
    by_file = defaultdict(int)
    for rel, _ in pairs:
        by_file[rel] += 1
    print(f"simulation-to-screen include pairs: {len(pairs)} from {len(by_file)} simulation files")
    for rel, n in sorted(by_file.items(), key=lambda kv: (-kv[1], kv[0]))[:5]:
        print(f"  {n:3} {rel}")
    if "--pairs" in argv:
        for rel, h in pairs:
            print(f"  {rel} -> {h}")

    # The classes: a header's stem names one; a source file belongs to its own header's class and
    # to every class whose members it defines.
    stems = {os.path.splitext(os.path.basename(rel))[0] for rel in headers.values()}
    owners = defaultdict(set)
    for rel, text in texts.items():
        stem = os.path.splitext(os.path.basename(rel))[0]
        if stem in stems:
            owners[rel].add(stem)
        if rel.endswith(".cpp"):
            owners[rel] |= {c for c in MEMBER.findall(text) if c in stems}
    edges = defaultdict(set)
    for rel, hs in includes.items():
        for owner in owners[rel]:
            for h in hs:
                target = os.path.splitext(os.path.basename(h))[0]
                if target != owner:
                    edges[owner].add(target)

    cycle = largest_cycle(sorted(stems), edges)
    files = [rel for rel in texts if owners[rel] & set(cycle)]
    print(f"largest include cycle: {len(cycle)} of {len(stems)} classes ({len(files)} of {len(texts)} files)")
    if "--members" in argv:
        for c in sorted(cycle):
            print(f"  {c}")


def largest_cycle(nodes, edges):
    """The largest strongly connected component (Tarjan's, without recursion)."""
    index, low, on_stack, stack, best = {}, {}, set(), [], []
    counter = 0
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, it = work[-1]
            nxt = next(it, None)
            if nxt is not None:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter
                    counter += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(edges[nxt]))))
                elif nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    top = stack.pop()
                    on_stack.discard(top)
                    component.append(top)
                    if top == node:
                        break
                if len(component) > len(best):
                    best = component
    return best


if __name__ == "__main__":
    main(sys.argv[1:])
