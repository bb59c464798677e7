#!/bin/sh
# For every cage the program lists: writes Na@<cage> as standard XYZ in a
# scratch folder with the README's command, runs the README's Open Babel
# commands on it, each within a time limit, and checks what Open Babel and ASE
# read; xtb (where installed) reads Na@C60 too, and relaxes the carbon onion
# C60@C240@C540 with the README's command, which raises the stack limits; an
# ensemble of orientations is read by both and screened by xtb as the README shows;
# an isomer built on demand, with a cluster inside, is read by both, and xtb screens
# the IPR isomers of C84 with the README's loop.
#   open_in_other_programs.sh <endohedral> <source tree> <scratch folder>
# Exit status 77 (skipped) when obabel or a Python with ASE is not installed.
set -eu
program=$1
source_dir=$2
work=$3
# The program keeps its indexes of isomers in the user's cache: here, the scratch folder's.
XDG_CACHE_HOME=$work/cache
export XDG_CACHE_HOME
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
# are the tested ones. The README's endohedral is the program under test.
writer=$(sed -n 's/^ *endohedral \(C60 Na -o Na_C60\.xyz\)$/\1/p' "$source_dir/README.md")
[ "$writer" = "C60 Na -o Na_C60.xyz" ] ||
  fail "README.md shows no single command 'endohedral C60 Na -o Na_C60.xyz'"
recipe="'$program' $writer"
conversions=$(sed -n 's/^ *\(obabel Na_C60\.xyz -as .*\)$/\1/p' "$source_dir/README.md")
onion_relaxation=$(sed -n 's/^ *\(.*xtb onion\.xyz --gfnff --opt\)$/\1/p' "$source_dir/README.md")
[ -n "$onion_relaxation" ] && [ "$(printf '%s\n' "$onion_relaxation" | wc -l)" -eq 1 ] ||
  fail "README.md shows no single command that ends 'xtb onion.xyz --gfnff --opt'"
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
labels=$("$program" --list | sed '1d; s/ .*//')
[ -n "$labels" ] || fail "endohedral --list lists no cage"
for label in $labels; do
  run_for_cage "$label" "$recipe"
  [ -f "Na_$label.xyz" ] || fail "$label: the README's command wrote no Na_$label.xyz"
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

# The README's ensemble of orientations: one file of 20 structures, which ASE
# reads as 20 frames and Open Babel as 20 molecules, split into one file each.
ensemble_writer=$(sed -n 's/^ *endohedral \(--align --orientations 20 C80 Sc3N\.xyz -o ensemble\.xyz\)$/\1/p' "$source_dir/README.md")
ensemble_split=$(sed -n 's/^ *\(obabel ensemble\.xyz -O frame\.xyz -m\)$/\1/p' "$source_dir/README.md")
ensemble_screen=$(sed -n 's/^ *\(for f in frame\*\.xyz; do .*xtb .*\)$/\1/p' "$source_dir/README.md")
[ -n "$ensemble_writer" ] && [ -n "$ensemble_split" ] && [ -n "$ensemble_screen" ] ||
  fail "README.md shows no ensemble of orientations written, split and screened"
mkdir ensemble
ln -s "$source_dir/Input" ensemble/Input
printf '4\nSc3N, D3h, Sc-N 2.03 A\nN  0.000000  0.000000  0.000000\nSc  0.000000  2.030000  0.000000\nSc  1.758035  -1.015000  0.000000\nSc  -1.758035  -1.015000  0.000000\n' > ensemble/Sc3N.xyz
(cd ensemble && "$program" $ensemble_writer) || fail "the README's ensemble command failed"
frames=$(cd ensemble && "$python" -c "import ase.io; print(len(ase.io.read('ensemble.xyz', index=':')))")
[ "$frames" = 20 ] || fail "ASE reads $frames frames of the ensemble, not 20"
(cd ensemble && obabel ensemble.xyz -onul 2> err > /dev/null; grep -qx '20 molecules converted' err) ||
  fail "Open Babel does not read 20 molecules in the ensemble: $(cat ensemble/err)"
(cd ensemble && timeout "$time_limit" sh -c "$ensemble_split" 2> err && [ -f frame20.xyz ]) ||
  fail "'$ensemble_split' did not split the ensemble: $(cat ensemble/err)"

# A cage built on demand, a cluster inside: ASE reads its 72 atoms, Open Babel its formula.
mkdir isomer
printf '4\nSc3N\nN 0 0 0\nSc 2.03 0 0\nSc -1.015 1.758035 0\nSc -1.015 -1.758035 0\n' > isomer/Sc3N.xyz
(cd isomer && "$program" 'D3(6140)-C68' Sc3N.xyz -o Sc3N_C68.xyz) || fail "D3(6140)-C68 was not built"
atoms=$(cd isomer && "$python" -c "import ase.io; print(len(ase.io.read('Sc3N_C68.xyz')))")
[ "$atoms" = 72 ] || fail "ASE reads $atoms atoms of Sc3N@D3(6140)-C68, not 72"
formula=$(cd isomer && obabel Sc3N_C68.xyz -otxt --append formula 2> /dev/null | sed 's/.* //' | tr -d '\r\n')
[ "$formula" = C68NSc3 ] || fail "Open Babel reads the formula '$formula' for Sc3N@D3(6140)-C68"

# xtb reads the file as it is, as it reads any XYZ file.
if command -v xtb > /dev/null; then
  mkdir xtb
  (cd xtb && OMP_NUM_THREADS=1 timeout "$time_limit" xtb ../Na_C60.xyz --gfnff > out 2>&1) ||
    fail "xtb cannot read Na_C60.xyz: $(tail -5 xtb/out)"
  grep -q 'normal termination of xtb' xtb/out || fail "xtb did not end normally on Na_C60.xyz"
  # The 840-atom onion overflows xtb's stacks at the usual limits; the README's
  # command raises them. Two threads, so that OpenMP's threads' stacks count too.
  mkdir onion
  ln -s "$source_dir/Input" onion/Input
  if (ulimit -s unlimited) 2> /dev/null; then
    (cd onion && "$program" C240 C60 -o C60_C240.xyz && "$program" C540 C60_C240.xyz -o onion.xyz &&
      [ "$(head -1 onion.xyz)" = 840 ] &&
      OMP_NUM_THREADS=2 timeout "$time_limit" sh -c "$onion_relaxation" > out 2>&1) ||
      fail "the README's '$onion_relaxation' failed on the onion (status $?): $(tail -5 onion/out)"
    grep -q 'GEOMETRY OPTIMIZATION CONVERGED' onion/out && grep -q 'normal termination of xtb' onion/out ||
      fail "xtb did not relax the onion: $(tail -5 onion/out)"
  else
    echo "the stack limit cannot be raised here (its hard limit is $(ulimit -H -s)): onion.xyz not relaxed by xtb"
  fi
  # The README's screening loop: the three lowest single points, an energy and a frame each.
  (cd ensemble && OMP_NUM_THREADS=1 timeout "$time_limit" sh -c "$ensemble_screen" > screened 2> err) ||
    fail "'$ensemble_screen' failed: $(cat ensemble/err)"
  [ "$(grep -cE '^-[0-9]+\.[0-9]+ frame[0-9]+\.xyz$' ensemble/screened)" -eq 3 ] ||
    fail "the README's screening loop did not print three energies and frames: $(cat ensemble/screened)"
  # The README's screen of the IPR isomers of C84: D2 (22) and D2d (23), the isomers
  # C84 soot is made of, come first.
  isomer_screen=$(sed -n 's/^ *\(for k in $(seq 24); do endohedral C84-.*\)$/\1/p' "$source_dir/README.md")
  [ -n "$isomer_screen" ] || fail "README.md shows no screen of the IPR isomers of C84"
  mkdir screen
  ln -s "$source_dir/Input" screen/Input
  (cd screen && PATH=$(dirname "$program"):$PATH OMP_NUM_THREADS=1 timeout "$time_limit" \
    sh -c "$isomer_screen" > screened 2> err) || fail "'$isomer_screen' failed: $(cat screen/err)"
  [ "$(sed 's/.* //' screen/screened | head -2 | sort | tr '\n' ' ')" = "C84-22 C84-23 " ] ||
    fail "the README's screen of C84 does not put C84-22 and C84-23 first: $(cat screen/screened)"
else
  echo "xtb not found: Na_C60.xyz not read by xtb (apt-get install xtb)"
fi
