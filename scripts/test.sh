#!/usr/bin/env bash
# Builds everything and runs every test, without a display: once as built for
# use, once under AddressSanitizer and UndefinedBehaviorSanitizer; the
# picture tests once more under ThreadSanitizer; then runs each fuzzer for a
# bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Layers point down: nothing below app/ includes a header of app/.
lower_folders=()
for folder in project items shapes screens controls; do
    if [[ -d $folder ]]; then lower_folders+=("$folder"); fi
done
if grep -rnE '^\s*#\s*include\s*[<"](\.\./)*app/' "${lower_folders[@]}"; then
    echo "the includes above reach app/ from a lower layer" >&2
    exit 1
fi

bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs"

BUILD_DIR=build-sanitize bash scripts/build.sh -DCONVERTER_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The tests that convert pictures on several threads, under
# ThreadSanitizer. Qt is not built for it: tests/sanitizers/tsan.supp lists
# what of Qt's own it leaves unchecked.
cmake -S . -B build-tsan -G Ninja -DCONVERTER_TSAN=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-tsan --target tst_picturethreads tst_conversionroad
TSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/tsan.supp:halt_on_error=1" \
    ctest --test-dir build-tsan -R '^tst_(picturethreads|conversionroad)$' --output-on-failure

# The fuzzers, a bounded time each (scripts/fuzz.sh).
bash scripts/fuzz.sh
