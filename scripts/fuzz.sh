#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or $FUZZ_BUILD_DIR)
# and runs each for a bounded time ($FUZZ_SECONDS, default 75), all at once:
# $FUZZ_JOBS workers in all (default 2), shared out over the targets, at
# least one each. A longer campaign, e.g. half an hour on eight cores:
#
#     FUZZ_SECONDS=1800 FUZZ_JOBS=8 bash scripts/fuzz.sh
#
# $FUZZ_TARGETS chooses some of the targets (default all three: unpack load
# write), e.g. FUZZ_TARGETS=write for the write step alone.
#
# The corpus grows in build-fuzz/corpus/<target>; the starting inputs are
# written by the fixture builder and joined by every kept regression case
# (fuzz/regressions/<target>). A finding fails the run: its input is kept in
# build-fuzz/artifacts/<target> and printed (base64) with its name; keep it
# under fuzz/regressions/<target>/ once the fault is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
root=$PWD
build_dir=$root/${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-75}
jobs=${FUZZ_JOBS:-2}
read -r -a targets <<<"${FUZZ_TARGETS:-unpack load write}"
# The workers left over by an even share go to the first targets.
share=$(( jobs / ${#targets[@]} ))
spare=$(( jobs % ${#targets[@]} ))

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCONVERTER_FUZZ=ON >/dev/null
cmake --build "$build_dir" --target fuzz_corpus "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
rm -rf "$build_dir/starting-corpus" "$build_dir/logs"
"$build_dir/fuzz/fuzz_corpus" "$build_dir/starting-corpus"
mkdir -p "$build_dir/logs"

# The harness changes the current folder while it runs an input, so every
# path libFuzzer writes to is absolute.
pids=()
logs=()
for index in "${!targets[@]}"; do
    target=${targets[$index]}
    workers=$(( share + (index < spare ? 1 : 0) ))
    (( workers >= 1 )) || workers=1
    corpus=$build_dir/corpus/$target
    artifacts=$build_dir/artifacts/$target
    mkdir -p "$corpus" "$artifacts" "fuzz/regressions/$target"
    for worker in $(seq 1 "$workers"); do
        log=$build_dir/logs/fuzz_$target.$worker.log
        "$build_dir/fuzz/fuzz_$target" \
            -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=20 \
            -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts/" \
            "$corpus" "$build_dir/starting-corpus/$target" "$root/fuzz/regressions/$target" \
            >"$log" 2>&1 &
        pids+=($!)
        logs+=("$log")
    done
done

failed=0
for i in "${!pids[@]}"; do
    log=${logs[$i]}
    name=$(basename "$log" .log)
    if wait "${pids[$i]}"; then
        grep -E "^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)" "$log" | sed "s/^/$name /"
    else
        failed=1
        echo "$name found a fault; its log ends:"
        tail -n 60 "$log"
        # The input that failed, by the name libFuzzer gave it, and its bytes.
        grep -oE "(Test unit written to|written to) [^ ]+" "$log" | awk '{print $NF}' | sort -u | while read -r input; do
            [[ -f $input ]] || continue
            echo "failing input: $input ($(stat -c %s "$input") bytes), base64:"
            base64 -w 0 "$input"
            echo
        done || true
    fi
done
if (( failed )); then
    echo "Replay an input with build-fuzz/fuzz/fuzz_<target> <file>; once fixed, keep it under fuzz/regressions/<target>/."
fi
exit "$failed"
