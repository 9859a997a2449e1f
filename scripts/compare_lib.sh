# The pieces that the scripts comparing two builds file by file share: sourced, not run.

# compare_setup OLD NEW: the two programs, as absolute paths, in $old and $new (exits with
# status 2 when either is not an executable), and a scratch folder in $work, removed at exit.
compare_setup() {
  old=$(realpath "$1") new=$(realpath "$2")
  local exe
  for exe in "$old" "$new"; do
    [ -x "$exe" ] || { echo "not an executable: $exe" >&2; exit 2; }
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# differing_parts OLD_RUN NEW_RUN: which outputs of two runs differ, each folder holding a
# run's stdout, stderr, status and the files it wrote under out/; printed as
# " stdout stderr status files" or a part of it, nothing when the runs agree.
differing_parts() {
  local what="" part
  for part in stdout stderr status; do
    cmp -s "$1/$part" "$2/$part" || what="$what $part"
  done
  diff -r -q "$1/out" "$2/out" >/dev/null 2>&1 || what="$what files"
  printf '%s' "$what"
}

# aadl_files DIR|FILE...: every .aadl file below each folder, and each file given, in sorted
# order and NUL-terminated.
aadl_files() {
  local arg
  for arg in "$@"; do
    if [ -d "$arg" ]; then find "$arg" -type f -iname '*.aadl' -print0; else printf '%s\0' "$arg"; fi
  done | sort -z
}
