#!/bin/sh
# Runs the README's command-line session with the installed program, in an
# empty folder: every "$ command" line in turn, each of whose output must be the
# lines the README shows under it. A file the session shows with cat but never
# makes (the user's own molecule) is written first as shown.
#   readme_session.sh <README.md> <folder of the installed program> <scratch folder>
set -eu
# ls sorts in the order the README shows.
LC_ALL=C
export LC_ALL
readme=$1
PATH=$2:$PATH
export PATH
work=$3

fail() {
  echo "readme_session: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work/session"
# The indented block after the paragraph that opens with "A session (".
awk '/^A session \(/ { found = 1; next }
     found && /^    / { print substr($0, 5); started = 1; next }
     started { exit }' "$readme" > "$work/steps"
grep -q '^\$ ' "$work/steps" || fail "README.md shows no command-line session"

# Runs the command in $work/command and compares its output with $work/expected.
run_step() {
  command=$(cat "$work/command")
  case $command in
    "cat "*) shown=${command#cat }
             [ -e "$shown" ] || cp "$work/expected" "$shown" ;;
  esac
  sh -c "$command" > "$work/actual" 2>&1 || true
  cmp -s "$work/expected" "$work/actual" ||
    fail "'$command' printed:
$(cat "$work/actual")
where the README shows:
$(cat "$work/expected")"
}

cd "$work/session"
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
done < "$work/steps"
run_step
echo "readme_session: every command of the README's session printed what the README shows"
