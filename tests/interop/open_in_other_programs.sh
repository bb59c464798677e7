#!/bin/sh
# For every cage: writes Na@<cage> in a scratch folder as a user would, turns it
# into standard XYZ with the recipe exactly as the README shows it, runs the
# README's Open Babel commands on it, each within a time limit, and checks what
# Open Babel and ASE read.
#   open_in_other_programs.sh <endohedral> <source tree> <scratch folder>
# Exit status 77 (skipped) when obabel or a Python with ASE is not installed.
set -eu
program=$1
source_dir=$2
work=$3
checker=$(dirname "$0")/read_structure_file.py
# Each command takes well under a second; a command that needs more than this
# has fallen into Open Babel's bond-order perception, which never ends in time.
time_limit=60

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

# The commands exactly as the README shows them, for C60: the documented ones
# are the tested ones.
recipe=$(sed -n 's/^ *\({ wc -l < C60\.xyz;.*\)$/\1/p' "$source_dir/README.md")
case $recipe in
  '') fail "README.md shows no recipe that starts with '{ wc -l < C60.xyz;'" ;;
  *'
'*) fail "README.md shows more than one recipe that starts with '{ wc -l < C60.xyz;'" ;;
esac
conversions=$(sed -n 's/^ *\(obabel Na_C60\.xyz -as .*\)$/\1/p' "$source_dir/README.md")
for format in gjf orcainp pdb txt; do
  case $conversions in
    *"-o$format"*|*".$format"*) ;;
    *) fail "README.md shows no 'obabel Na_C60.xyz -as' command that writes $format" ;;
  esac
done

# Runs a README command for a cage, its C60 turned into the cage's label.
run_for_cage() {
  label=$1
  command=$(printf '%s\n' "$2" | sed "s/C60/$label/g")
  timeout "$time_limit" sh -c "$command" > "out" 2> "err" ||
    fail "$label: '$command' failed or took over $time_limit s (status $?): $(cat err)"
  case $command in
    obabel*) [ "$(cat err)" = "1 molecule converted" ] ||
               fail "$label: '$command' did not convert one molecule: $(cat err)" ;;
  esac
}

rm -rf "$work"
mkdir -p "$work"
ln -s "$source_dir/Input" "$work/Input"
cd "$work"
number=0
for label in C60 C70 C80 C180 C240 C320 C500 C540 C720 C960 C980 C1280; do
  number=$((number + 1))
  printf '%d\nNa\n' "$number" | "$program" > /dev/null || fail "endohedral failed for the answers $number and Na"
  run_for_cage "$label" "$recipe"
  [ -f "Na_$label.xyz" ] || fail "$label: the recipe wrote no Na_$label.xyz"
  while IFS= read -r conversion; do
    run_for_cage "$label" "$conversion"
    case $conversion in
      *-otxt*) cp out "Na_$label.txt" ;;
    esac
  done <<CONVERSIONS
$conversions
CONVERSIONS
  "$python" "$checker" "$label" || exit 1
done
