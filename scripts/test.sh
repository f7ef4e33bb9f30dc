#!/usr/bin/env bash
# Builds everything and runs every test, without a display: once as built for
# use, once under AddressSanitizer and UndefinedBehaviorSanitizer; the
# picture tests once more under ThreadSanitizer; then runs each fuzzer for a
# bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Layers point down: project < items < shapes < screens < controls < app;
# each folder includes headers of the folders below it only (common/ stands
# apart).
layers=(project items shapes screens controls app)
for ((level = 0; level < ${#layers[@]} - 1; level++)); do
    folder=${layers[level]}
    above=$(IFS='|'; echo "${layers[*]:level+1}")
    if [[ -d $folder ]] && grep -rnE "^\s*#\s*include\s*[<\"](\.\./)*($above)/" "$folder"; then
        echo "the includes above reach a layer above $folder/" >&2
        exit 1
    fi
done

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
