"""Checks what ASE and Open Babel read of Na@<cage> in the working folder, as
the README's commands left it: Na_<cage>.xyz (standard XYZ, as the program
wrote it), Na_<cage>.pdb and Na_<cage>.txt (Open Babel's title, formula, atom
count and bond count). Both must see
the molecule whole: the guest at the origin and a cage in which Open Babel bonds
every carbon to exactly three carbons and nothing to the guest.

    read_structure_file.py C60
"""
import sys

import ase.io


def fail(message):
    sys.exit(f"read_structure_file: {message}")


def check_line_ends(path):
    with open(path, "rb") as file:
        data = file.read()
    if b"\r" in data:
        fail(f"{path} holds CR bytes; programs on Linux want LF line ends")
    if not data.endswith(b"\n"):
        fail(f"{path} does not end in a line end")


def check_atoms(reader, symbols, guest_position, cage_size):
    expected = ["Na"] + ["C"] * cage_size
    if symbols != expected:
        fail(f"{reader} reads {len(symbols)} atoms {''.join(symbols[:4])}..., "
             f"not Na then {cage_size} C")
    if any(coordinate != 0 for coordinate in guest_position):
        fail(f"{reader} puts Na at {guest_position}, not at the origin")


def check_with_ase(path, cage_size):
    try:
        atoms = ase.io.read(path)
    except Exception as error:  # ASE's readers raise many kinds; any one is a refusal
        fail(f"ASE cannot read {path}: {type(error).__name__}: {error}")
    check_atoms("ASE", atoms.get_chemical_symbols(), tuple(atoms[0].position), cage_size)


def read_pdb(path):
    """Symbols, positions and bonds (1-based serial numbers) of a PDB file."""
    symbols, positions, bonds = [], [], set()
    with open(path) as file:
        for line in file:
            if line.startswith(("ATOM", "HETATM")):
                symbols.append(line[76:78].strip().capitalize())
                positions.append(tuple(float(line[i:i + 8]) for i in (30, 38, 46)))
            elif line.startswith("CONECT"):
                atom = int(line[6:11])
                for start in range(11, 31, 5):
                    field = line[start:start + 5].strip()
                    if field:
                        bonds.add(frozenset((atom, int(field))))
    return symbols, positions, bonds


def check_with_open_babel(label, cage_size):
    symbols, positions, bonds = read_pdb(f"Na_{label}.pdb")
    check_atoms("Open Babel", symbols, positions[0], cage_size)
    neighbours = {number: [] for number in range(1, len(symbols) + 1)}
    for first, second in (tuple(bond) for bond in bonds):
        neighbours[first].append(symbols[second - 1])
        neighbours[second].append(symbols[first - 1])
    for number, symbol in enumerate(symbols, start=1):
        if symbol == "C" and neighbours[number] != ["C"] * 3:
            fail(f"Open Babel bonds carbon {number} of {label} to {neighbours[number]}, "
                 "not to three carbons")
    if neighbours[1]:
        fail(f"Open Babel bonds the guest to {neighbours[1]}")
    with open(f"Na_{label}.txt") as file:
        summary = file.read().split()
    expected = [f"C{cage_size}Na", str(cage_size + 1), str(cage_size * 3 // 2)]
    if summary[-3:] != expected or summary[0] != f"Na@{label}":
        fail(f"Open Babel sums Na_{label}.xyz up as {summary}, "
             f"not the title Na@{label}... and {expected}")


def main():
    label = sys.argv[1]
    cage_size = int(label[1:].split("-")[0])  # C60, or C82-9 for an isomer
    check_line_ends(f"Na_{label}.xyz")
    check_with_ase(f"Na_{label}.xyz", cage_size)
    check_with_open_babel(label, cage_size)
    print(f"Na_{label}.xyz: ASE and Open Babel read Na at the origin in a cage of "
          f"{cage_size} three-coordinate carbons")


main()
