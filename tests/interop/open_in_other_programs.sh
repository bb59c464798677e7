#!/bin/sh
# Writes Na@C60 in a scratch folder as a user would, turns it into standard XYZ
# with the recipe exactly as the README shows it, and reads the result with
# Open Babel and ASE.
#   open_in_other_programs.sh <endohedral> <source tree> <scratch folder>
# Exit status 77 (skipped) when obabel or a Python with ASE is not installed.
set -eu
program=$1
source_dir=$2
work=$3
checker=$(dirname "$0")/read_structure_file.py

skip() {
  echo "skipped: $*"
  exit 77
}
fail() {
  echo "open_in_other_programs: $*" >&2
  exit 1
}

command -v obabel > /dev/null || skip "obabel not found (apt-get install openbabel)"
# Debian's Python first: one earlier on PATH (pyenv, a virtual environment)
# may lack the system's ASE.
python=
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import ase.io' > /dev/null 2>&1; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || skip "no Python that can import ase (apt-get install python3-ase)"

# The recipe exactly as the README shows it: the documented one is the tested one.
recipe=$(sed -n 's/^ *\({ wc -l < C60\.xyz;.*\)$/\1/p' "$source_dir/README.md")
case $recipe in
  '') fail "README.md shows no recipe that starts with '{ wc -l < C60.xyz;'" ;;
  *'
'*) fail "README.md shows more than one recipe that starts with '{ wc -l < C60.xyz;'" ;;
esac

rm -rf "$work"
mkdir -p "$work"
ln -s "$source_dir/Input" "$work/Input"
cd "$work"
printf '1\nNa\n' | "$program" > /dev/null || fail "endohedral failed for the answers 1 and Na"
sh -c "$recipe" || fail "the recipe failed: $recipe"
[ -f Na_C60.xyz ] || fail "the recipe wrote no Na_C60.xyz: $recipe"
exec "$python" "$checker" Na_C60.xyz
