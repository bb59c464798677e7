"""Reads a standard XYZ file of Na@C60 with ASE and with Open Babel and checks
that both see it whole: 61 atoms, Na at the origin, and a cage in which Open
Babel bonds every carbon to exactly three carbons.

    read_structure_file.py Na_C60.xyz
"""
import subprocess
import sys

import ase.io

CAGE_SIZE = 60
TITLE = "Na@C60"


def fail(message):
    sys.exit(f"read_structure_file: {message}")


def check_line_ends(path):
    with open(path, "rb") as file:
        data = file.read()
    if b"\r" in data:
        fail(f"{path} holds CR bytes; programs on Linux want LF line ends")
    if not data.endswith(b"\n"):
        fail(f"{path} does not end in a line end")


def check_atoms(reader, symbols, guest_position):
    expected = ["Na"] + ["C"] * CAGE_SIZE
    if symbols != expected:
        fail(f"{reader} reads {len(symbols)} atoms {''.join(symbols[:4])}..., "
             f"not Na then {CAGE_SIZE} C")
    if any(coordinate != 0 for coordinate in guest_position):
        fail(f"{reader} puts Na at {guest_position}, not at the origin")


def check_with_ase(path):
    try:
        atoms = ase.io.read(path)
    except Exception as error:  # ASE's readers raise many kinds; any one is a refusal
        fail(f"ASE cannot read {path}: {type(error).__name__}: {error}")
    check_atoms("ASE", atoms.get_chemical_symbols(), tuple(atoms[0].position))


def convert_with_open_babel(path):
    """The molecule as an MDL molfile, Open Babel's bonds included."""
    run = subprocess.run(["obabel", "-ixyz", path, "-osdf"],
                         capture_output=True, text=True, check=False)
    # obabel exits 0 even when it converts nothing; its last line tells.
    if run.returncode != 0 or run.stderr.strip() != "1 molecule converted":
        fail(f"obabel -ixyz {path} -osdf (exit status {run.returncode}):\n{run.stderr}")
    return run.stdout


def read_molfile(text):
    """Title, atoms (symbol, (x, y, z)) and bonds (1-based atom pairs) of a V2000 molfile."""
    lines = text.splitlines()
    atom_count, bond_count = int(lines[3][0:3]), int(lines[3][3:6])
    atom_lines = lines[4:4 + atom_count]
    bond_lines = lines[4 + atom_count:4 + atom_count + bond_count]
    atoms = [(line[31:34].strip(), tuple(float(line[i:i + 10]) for i in (0, 10, 20)))
             for line in atom_lines]
    bonds = [(int(line[0:3]), int(line[3:6])) for line in bond_lines]
    return lines[0], atoms, bonds


def check_with_open_babel(path):
    title, atoms, bonds = read_molfile(convert_with_open_babel(path))
    if title != TITLE:
        fail(f"Open Babel reads the title '{title}', not '{TITLE}'")
    symbols = [symbol for symbol, _ in atoms]
    check_atoms("Open Babel", symbols, atoms[0][1])
    neighbours = {number: [] for number in range(1, len(atoms) + 1)}
    for first, second in bonds:
        neighbours[first].append(symbols[second - 1])
        neighbours[second].append(symbols[first - 1])
    for number, symbol in enumerate(symbols, start=1):
        if symbol == "C" and neighbours[number] != ["C"] * 3:
            fail(f"Open Babel bonds carbon {number} to {neighbours[number]}, "
                 "not to three carbons")
    if neighbours[1]:
        fail(f"Open Babel bonds the guest to {neighbours[1]}")


def main():
    path = sys.argv[1]
    check_line_ends(path)
    check_with_ase(path)
    check_with_open_babel(path)
    print(f"{path}: ASE and Open Babel read Na at the origin in a cage of "
          f"{CAGE_SIZE} three-coordinate carbons")


main()
