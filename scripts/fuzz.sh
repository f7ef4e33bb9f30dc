#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or $FUZZ_BUILD_DIR)
# and runs each for a bounded time ($FUZZ_SECONDS, default 75), both at once.
# The corpus grows in build-fuzz/corpus/<target>; the starting inputs are
# written by the fixture builder and joined by every kept regression case
# (fuzz/regressions/<target>). A finding fails the run: keep the input it
# names under fuzz/regressions/<target>/ once the fault is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-75}
targets=(unpack load)

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCONVERTER_FUZZ=ON >/dev/null
cmake --build "$build_dir" --target fuzz_corpus "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
rm -rf "$build_dir/starting-corpus"
"$build_dir/fuzz/fuzz_corpus" "$build_dir/starting-corpus"

pids=()
for target in "${targets[@]}"; do
    corpus="$build_dir/corpus/$target"
    artifacts="$build_dir/artifacts/$target"
    mkdir -p "$corpus" "$artifacts" "fuzz/regressions/$target"
    "$build_dir/fuzz/fuzz_$target" \
        -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=20 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$corpus" "$build_dir/starting-corpus/$target" "fuzz/regressions/$target" \
        >"$build_dir/fuzz_$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if wait "${pids[$i]}"; then
        grep -E "^stat::(number_of_executed_units|peak_rss_mb)" "$build_dir/fuzz_$target.log" \
            | sed "s/^/fuzz_$target /"
    else
        failed=1
        echo "fuzz_$target found a fault; its log ends:"
        tail -n 60 "$build_dir/fuzz_$target.log"
        ls "$build_dir/artifacts/$target"
    fi
done
exit "$failed"
