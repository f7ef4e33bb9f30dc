#!/usr/bin/env bash
# Builds the converter and starts it (needs a display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec "${BUILD_DIR:-build}/pjz2lpx" "$@"
