#!/usr/bin/env python3
"""Relaxes every cage file with GFN-FF (xtb), a method the generator was not fitted to.

    xtb_relaxation_test.py CAGE_DIR [LABEL...]
    xtb_relaxation_test.py --built ENDOHEDRAL LABEL...

Each cage (every cage of CAGE_DIR that the project ships, or the LABELs given) must
already sit at that method's minimum within its known errors: under GFN-FF the atoms
move less than 0.05 Å RMS (no alignment: the cages are centred and oriented), the mean
radius changes by less than 0.5 % and every bond stays within 1.35-1.50 Å. Prints, per
cage, the RMS and largest move, the radius change, the energy released, the mean 5-6 and
6-6 bonds before and after, and the shortest and longest bond after; then, as a report
only, the same for GFN2-xTB on C60, C70 and C80.

With --built, the cages are the isomers the program ENDOHEDRAL builds on demand for the
LABELs (C60-1, 'Cs(51365)-C84', C460:...), IPR and not, each held to the same limits.

Exit status 0 when every cage passes, 1 when one fails, 77 (skipped) without xtb.
"""

import math
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time

HARTREE_IN_KCAL_PER_MOL = 627.5095
RMS_MOVE_LIMIT = 0.05       # Å
RADIUS_CHANGE_LIMIT = 0.5   # %
SKIPPED = 77
BOND_RANGE = (1.35, 1.50)  # Å
# The shipped cage table, whose rows start CAGE("label", ...).
CAGE_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                          "..", "..", "src", "cages", "include", "shipped_cages.def")
GFN2_CAGES = ["C60", "C70", "C80"]
BOND_CUTOFF = 1.6  # Å


def shipped_cages():
    with open(CAGE_TABLE, encoding="utf-8") as table:
        return re.findall(r'^CAGE\("([^"]+)"', table.read(), re.MULTILINE)


def read_cage(path):
    atoms = []
    with open(path) as f:
        lines = f.read().splitlines()
    if path.endswith(".xyz"):
        lines = lines[2:]  # the count and the title
    for line in lines:
        fields = line.split()
        if fields:
            atoms.append(tuple(float(v) for v in fields[1:4]))
    return atoms


def build_cages(program, labels, folder):
    """Has the program build each label into folder/<n>.xyz; the names, in order."""
    env = dict(os.environ, XDG_CACHE_HOME=os.path.join(folder, "cache"))
    names = []
    for n, label in enumerate(labels):
        name = "built%d" % n
        subprocess.run([program, label, "-o", os.path.join(folder, name + ".xyz")], env=env,
                       check=True)
        names.append((name, label))
    return names


def write_xyz(path, atoms, title):
    with open(path, "w", newline="\n") as f:
        f.write("%d\n%s\n" % (len(atoms), title))
        for x, y, z in atoms:
            f.write("C %.6f %.6f %.6f\n" % (x, y, z))


def read_xyz_frames(path):
    """(energy, atoms) of every frame of an xtb trajectory or coordinate file."""
    frames = []
    with open(path) as f:
        lines = f.read().splitlines()
    at = 0
    while at < len(lines) and lines[at].strip():
        count = int(lines[at])
        title = lines[at + 1].split()
        energy = float(title[title.index("energy:") + 1])
        atoms = [tuple(float(v) for v in l.split()[1:4])
                 for l in lines[at + 2:at + 2 + count]]
        frames.append((energy, atoms))
        at += 2 + count
    return frames


def distance(a, b):
    return math.sqrt(sum((p - q) ** 2 for p, q in zip(a, b)))


def bonds(atoms):
    cells = {}
    for i, a in enumerate(atoms):
        cells.setdefault(tuple(int(math.floor(v / BOND_CUTOFF)) for v in a), []).append(i)
    found = []
    for i, a in enumerate(atoms):
        cx, cy, cz = (int(math.floor(v / BOND_CUTOFF)) for v in a)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for dz in (-1, 0, 1):
                    for j in cells.get((cx + dx, cy + dy, cz + dz), []):
                        if i < j and distance(a, atoms[j]) < BOND_CUTOFF:
                            found.append((i, j))
    return found


def pentagon_bonds(atom_count, bond_list):
    """The bonds that lie on a five-membered ring (the 5-6 bonds, and 5-5 ones in cages
    whose pentagons touch)."""
    neighbours = [[] for _ in range(atom_count)]
    for i, j in bond_list:
        neighbours[i].append(j)
        neighbours[j].append(i)
    on_pentagon = set()
    for start in range(atom_count):
        paths = [[start]]
        for _ in range(4):
            paths = [p + [n] for p in paths for n in neighbours[p[-1]] if n not in p]
        for p in paths:
            if start in neighbours[p[-1]]:
                for k in range(5):
                    on_pentagon.add(tuple(sorted((p[k], p[(k + 1) % 5]))))
    return on_pentagon


def mean_bonds(atoms, bond_list, on_pentagon):
    kinds = {True: [], False: []}
    for i, j in bond_list:
        kinds[(i, j) in on_pentagon].append(distance(atoms[i], atoms[j]))
    return tuple(sum(v) / len(v) for v in (kinds[True], kinds[False]))


def mean_radius(atoms):
    return sum(math.sqrt(sum(v * v for v in a)) for a in atoms) / len(atoms)


def unlimited_stack():
    # Large cages overflow xtb's default stack.
    _, hard = resource.getrlimit(resource.RLIMIT_STACK)
    resource.setrlimit(resource.RLIMIT_STACK, (hard, hard))


def relax(xtb, atoms, name, method):
    """Relaxes in a fresh folder: xtb silently reuses a topology file left in its folder."""
    with tempfile.TemporaryDirectory(prefix="xtb-" + name + "-") as scratch:
        write_xyz(os.path.join(scratch, "cage.xyz"), atoms, name)
        env = dict(os.environ, OMP_STACKSIZE="1G")
        start = time.monotonic()
        run = subprocess.run([xtb, "cage.xyz", method, "--opt"], cwd=scratch, env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             preexec_fn=unlimited_stack)
        seconds = time.monotonic() - start
        final = os.path.join(scratch, "xtbopt.xyz")
        if run.returncode != 0 or not os.path.exists(final):
            tail = run.stdout.decode(errors="replace").splitlines()[-15:]
            raise RuntimeError("xtb %s failed on %s (exit %d):\n%s"
                               % (method, name, run.returncode, "\n".join(tail)))
        first_energy = read_xyz_frames(os.path.join(scratch, "xtbopt.log"))[0][0]
        final_energy, relaxed = read_xyz_frames(final)[-1]
    return relaxed, (first_energy - final_energy) * HARTREE_IN_KCAL_PER_MOL, seconds


def compare(xtb, cage_dir, name, method, shown=None):
    path = os.path.join(cage_dir, name + ".inp")
    if not os.path.exists(path):
        path = os.path.join(cage_dir, name + ".xyz")
    atoms = read_cage(path)
    name = shown or name
    relaxed, released, seconds = relax(xtb, atoms, name, method)
    moves = [distance(a, b) for a, b in zip(atoms, relaxed)]
    rms = math.sqrt(sum(m * m for m in moves) / len(moves))
    radius_change = 100.0 * (mean_radius(relaxed) / mean_radius(atoms) - 1.0)
    bond_list = bonds(atoms)
    on_pentagon = pentagon_bonds(len(atoms), bond_list)
    before = mean_bonds(atoms, bond_list, on_pentagon)
    after = mean_bonds(relaxed, bond_list, on_pentagon)
    lengths = [distance(relaxed[i], relaxed[j]) for i, j in bond_list]
    bond_range = (min(lengths), max(lengths))
    print("%-9s %-6s %8.4f %8.4f %+8.3f %10.2f   %.4f/%.4f  %.4f/%.4f  %.4f-%.4f %6.1f s"
          % (name, method.lstrip("-"), rms, max(moves), radius_change, released,
             before[0], before[1], after[0], after[1], bond_range[0], bond_range[1],
             seconds), flush=True)
    return rms, radius_change, bond_range


def main():
    if len(sys.argv) < 2:
        print("usage: xtb_relaxation_test.py CAGE_DIR [LABEL...]", file=sys.stderr)
        return 2
    xtb = shutil.which("xtb")
    if xtb is None:
        print("SKIPPED: xtb is not installed (apt-get install xtb); no independent relaxation")
        return SKIPPED
    scratch = None
    if sys.argv[1] == "--built":
        scratch = tempfile.TemporaryDirectory(prefix="built-cages-")
        cage_dir = scratch.name
        cages = build_cages(sys.argv[2], sys.argv[3:], cage_dir)
    else:
        cage_dir = sys.argv[1]
        cages = [(name, name) for name in sys.argv[2:] or shipped_cages()]
    print("cage      method  RMS (Å)  max (Å) radius %  released   5-6/6-6 before   "
          "5-6/6-6 after   bonds after   time\n" + " " * 39
          + "(kcal/mol)   (Å)              (Å)              (Å)")
    failures = []
    for file_name, name in cages:
        rms, radius_change, bond_range = compare(xtb, cage_dir, file_name, "--gfnff", name)
        if rms >= RMS_MOVE_LIMIT:
            failures.append("%s: atoms move %.4f Å RMS under GFN-FF (limit %.2f)"
                            % (name, rms, RMS_MOVE_LIMIT))
        if abs(radius_change) >= RADIUS_CHANGE_LIMIT:
            failures.append("%s: mean radius changes %+.3f %% under GFN-FF (limit %.1f %%)"
                            % (name, radius_change, RADIUS_CHANGE_LIMIT))
        if bond_range[0] < BOND_RANGE[0] or bond_range[1] > BOND_RANGE[1]:
            failures.append("%s: bonds %.4f-%.4f Å under GFN-FF (limits %.2f-%.2f)"
                            % ((name,) + bond_range + BOND_RANGE))
    print("report only, GFN2-xTB:")
    for name in [c for c in GFN2_CAGES if (c, c) in cages]:
        compare(xtb, cage_dir, name, "--gfn2")
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
