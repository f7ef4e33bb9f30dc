#!/usr/bin/env bash
# Builds everything and runs the conversion benchmark (no display needed).
# Sizes may be named: bash scripts/bench.sh small medium
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
bash scripts/build.sh
build/bench/conversionbench "$@"
