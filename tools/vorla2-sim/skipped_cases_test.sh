#!/usr/bin/env bash
# A case of the scripts that cannot run on this machine ends as skipped (exit code 77, which ctest
# reports as such) and says so, never as passed: the cases played as an ordinary user, with no such
# user to be had (VORLA2_TEST_PLAYER naming one that does not exist), and those on disks of their
# own, with no mount namespace to be had (an unshare that is refused, as in a container without the
# right). A failure found before a skip still fails the script.
#
# Usage: skipped_cases_test.sh <vorla2-sim> <vorla2>
set -u
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/test_lib.sh"
sim=$(realpath "$1")
game=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The scripts' SKIP_RETURN_CODE (CMakeLists.txt).
skipped_code=77
nobody_here=vorla2-no-such-player
id "$nobody_here" >/dev/null 2>&1 && { echo "FAIL: the user $nobody_here exists"; exit 1; }
# An unshare that is refused, as where the test may have no mount namespace.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "unshare: unshare failed: Operation not permitted" >&2\nexit 1\n' >"$work/bin/unshare"
chmod +x "$work/bin/unshare"

# skipped WHAT COMMAND...: the command ends as skipped, saying why, and passes nothing.
skipped() {
  local what=$1 code
  shift
  "$@" >"$work/out" 2>&1
  code=$?
  [ "$code" = "$skipped_code" ] || fail "$what: exit code $code, not $skipped_code: $(tail -n 3 "$work/out")"
  grep -q '^SKIP: ' "$work/out" || fail "$what: no SKIP line: $(tail -n 3 "$work/out")"
  grep -q '^PASS' "$work/out" && fail "$what: said it passed: $(cat "$work/out")"
}
skipped "another user's folders with no user to play as" \
  env VORLA2_TEST_PLAYER=$nobody_here "$here/unwritable_user_folder_test.sh" "$sim" "$game" other-users
skipped "mods of another user's with no user to play as" \
  env VORLA2_TEST_PLAYER=$nobody_here "$here/unwritable_user_folder_test.sh" "$sim" "$game" mods
skipped "a read-only lock file with no user to play as" \
  env VORLA2_TEST_PLAYER=$nobody_here "$here/two_copies_test.sh" "$sim" "$game" readonly-lock
skipped "bad disks with no mount namespace" \
  env PATH="$work/bin:$PATH" "$here/unwritable_user_folder_test.sh" "$sim" "$game" disks

# The library itself: a skip after a failure is a failure.
(fail "before the skip" && skip "a case") >"$work/out"
[ $? = 1 ] || fail "a skip after a failure did not fail: $(cat "$work/out")"

[ "$failures" -eq 0 ] && echo "PASS: the cases that cannot run here ended as skipped"
[ "$failures" -eq 0 ]
