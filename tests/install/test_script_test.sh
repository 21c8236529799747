#!/usr/bin/env bash
# scripts/test ends with the tests that ctest skipped, each with the reason the test printed
# (a GoogleTest case, a script that exits 77, a Qt test, one that says nothing), whether or not
# a test failed, and fails where ctest fails. It runs from a copy of the tree whose project is
# a handful of such tests and whose package check is a stand-in; cmake and ctest are the real ones.
#   test_script_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

tmp=$(mktemp -d -t ardentide-test-script-test.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
tree=$tmp/tree
mkdir -p "$tree/scripts"
cp "$source_dir/scripts/test" "$source_dir/scripts/skipped-tests" "$tree/scripts/"
echo 'ardentide_install_packages() { :; }' >"$tree/scripts/deps.sh"

project() { # FAILING: 0 or 1, whether one test fails
    cat >"$tree/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.21)
project(skips NONE)
enable_testing()
add_test(NAME unit.Fixtures.RealStates COMMAND sh -c "echo '[ RUN      ] Fixtures.RealStates'; echo 'fixture.cpp:40: Skipped'; echo '../shared/fixtures is absent: the real states are not here'; echo; echo '[  SKIPPED ] Fixtures.RealStates (0 ms)'")
set_tests_properties(unit.Fixtures.RealStates PROPERTIES SKIP_REGULAR_EXPRESSION "\\\\[  SKIPPED \\\\]")
add_test(NAME man_pages COMMAND sh -c "echo 'SKIP: groff is not installed (package groff-base) & <more>'; exit 77")
add_test(NAME ui_tabs.keys COMMAND sh -c "echo 'SKIP   : ui_tabs::keys() no window system here'; echo '   Loc: [tabs.cpp(12)]'; exit 77")
add_test(NAME quiet COMMAND sh -c "exit 77")
set_tests_properties(man_pages ui_tabs.keys quiet PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME passes COMMAND sh -c "echo 'SKIP: not a skip, this test passes'")
add_test(NAME fails COMMAND sh -c "exit $1")
CMAKE
}

for failing in 0 1; do
    project "$failing"
    rm -rf "$tree/build"
    out=$(cd /tmp && "$tree/scripts/test" 2>&1)
    status=$?
    { [ "$failing" = 0 ] && [ "$status" = 0 ]; } || { [ "$failing" = 1 ] && [ "$status" != 0 ]; } ||
        fail "with a test exiting $failing, scripts/test exited $status: $out"
    summary=$(sed -n '/tests were skipped:$/,$p' <<<"$out")
    expected="4 tests were skipped:
  man_pages: groff is not installed (package groff-base) & <more>
  quiet: no reason printed (SKIP_RETURN_CODE=77)
  ui_tabs.keys: no window system here
  unit.Fixtures.RealStates: ../shared/fixtures is absent: the real states are not here"
    [ "$(sed '1d' <<<"$summary" | sort)" = "$(sed '1d' <<<"$expected" | sort)" ] &&
        [ "$(head -n 1 <<<"$summary")" = "4 tests were skipped:" ] ||
        fail "with a test exiting $failing, the end of scripts/test's output is not the skipped tests with their reasons:
$out"
done

[ "$failures" -eq 0 ] || {
    echo "$failures failure(s)"
    exit 1
}
echo "scripts/test lists each skipped test with its reason."
