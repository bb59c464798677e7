#!/bin/sh
# Runs every session the README shows with the installed program, each in an
# empty folder of its own: every "$ command" line in turn, each of whose output
# must be the lines the README shows under it. A session is an indented block
# that opens with "$ endohedral": with arguments, the command line (the
# example at the top, the session of "The command line"); without, the menu's
# dialogue, whose answers are the words typed after the two prompts. A file a
# session shows with cat but never makes (the user's own molecule) is written
# first as shown. Then each command shown with "# writes FILE" must write that
# file, and only that, in an empty folder.
#   readme_session.sh <README.md> <folder of the installed program> <scratch folder>
set -eu
# ls sorts in the order the README shows.
LC_ALL=C
export LC_ALL
readme=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
PATH=$2:$PATH
export PATH
work=$3
# The program keeps its indexes of isomers in the user's cache: here, the scratch folder's.
XDG_CACHE_HOME=$work/cache
export XDG_CACHE_HOME

fail() {
  printf 'readme_session: %s\n' "$*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
# Each indented block that opens with "$ endohedral" into a file of its own,
# steps.<its first line's number>, without the indent.
awk -v steps="$work/steps." '
  /^    / { if (!in_block) { in_block = 1; file = ($0 ~ /^    \$ endohedral( |$)/) ? steps NR : "" }
            if (file != "") print substr($0, 5) > file
            next }
  { in_block = 0 }' "$readme"
ls "$work"/steps.* > /dev/null 2>&1 || fail "README.md shows no session"
grep -q '^\$ endohedral ' "$work"/steps.* || fail "README.md shows no command-line session"

# Runs the command in $work/command and compares its output with $work/expected.
run_step() {
  command=$(cat "$work/command")
  case $command in
    "cat "*) shown=${command#cat }
             [ -e "$shown" ] || cp "$work/expected" "$shown" ;;
  esac
  if [ "$command" = endohedral ]; then
    # The menu's dialogue as a terminal shows it: each answer typed after its
    # prompt, on the last two lines. The program prints the prompts without a
    # line end and reads the answers from its input.
    lines=$(wc -l < "$work/expected")
    [ "$lines" -ge 2 ] || fail "the README's dialogue shows no two answered prompts"
    tail -n 2 "$work/expected" | sed 's/.*://' > "$work/answers"
    { head -n $((lines - 2)) "$work/expected"
      tail -n 2 "$work/expected" | sed 's/:[^:]*$/:/' | tr -d '\n'; } > "$work/printed"
    mv "$work/printed" "$work/expected"
    endohedral < "$work/answers" > "$work/actual" 2>&1 || true
    # The menu's structure file ends its lines in CR LF, which a terminal shows
    # as the plain lines the README shows (the install test compares its bytes).
    dialogue=yes
  else
    sh -c "$command" > "$work/actual" 2>&1 || true
    if [ "$dialogue" = yes ]; then
      tr -d '\r' < "$work/actual" > "$work/plain"
      mv "$work/plain" "$work/actual"
    fi
  fi
  cmp -s "$work/expected" "$work/actual" ||
    fail "'$command' printed:
$(cat "$work/actual")
where the README shows:
$(cat "$work/expected")"
}

sessions=0
for steps in "$work"/steps.*; do
  folder="$work/session.${steps##*.}"
  mkdir "$folder"
  cd "$folder"
  dialogue=
  : > "$work/expected"
  have_command=
  while IFS= read -r line; do
    case $line in
      '$ '*) [ -z "$have_command" ] || run_step
             printf '%s\n' "${line#\$ }" > "$work/command"
             : > "$work/expected"
             have_command=yes ;;
      *) printf '%s\n' "$line" >> "$work/expected" ;;
    esac
  done < "$steps"
  run_step
  sessions=$((sessions + 1))
done
echo "readme_session: every command of the README's $sessions sessions printed what the README shows"

# Each command the README shows with "# writes FILE", run alone in an empty
# folder, must succeed, print nothing on standard error and write that file only.
writers=0
sed -n 's/^    \(.*endohedral.*[^ ]\) *# writes \([^ ]*\)$/\2 \1/p' "$readme" > "$work/writers"
while read -r written command; do
  writers=$((writers + 1))
  folder="$work/writer.$writers"
  mkdir "$folder"
  cd "$folder"
  status=0
  sh -c "$command" 2> "$work/errors" || status=$?
  [ "$status" -eq 0 ] && [ ! -s "$work/errors" ] ||
    fail "'$command' exited with status $status: $(cat "$work/errors")"
  [ "$(ls -A)" = "$written" ] || fail "'$command' wrote '$(ls -A)', not $written"
done < "$work/writers"
[ "$writers" -gt 0 ] || fail "README.md shows no command that writes a structure file"
echo "readme_session: the README's $writers commands that write a structure file wrote it"
