#!/usr/bin/env bash
# Builds the converter and starts it (needs a display). It runs in the folder
# it was started from: its work folders (vqFile, resource, compile, Picture)
# are made there.
set -euo pipefail
caller_folder=$PWD
repository=$(cd "$(dirname "$0")/.." && pwd)
# The dialog's texts are Chinese: without a font that covers them a fresh
# machine shows empty boxes.
bash "$repository/scripts/install-deps.sh" fonts-wqy-microhei
(cd "$repository" && bash scripts/build.sh)
cd "$caller_folder"
exec "$repository/${BUILD_DIR:-build}/pjz2lpx" "$@"
