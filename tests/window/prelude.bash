# Sourced by every window test: run from the repository, with the application, the page driver,
# the screenshots folder, a scratch folder removed at the end, the X server's arguments and one
# way to fail.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/window/screen.bash
app="$PWD/build/tiram"
driver="$PWD/tests/window/page_driver.py"
file_dialog="$PWD/tests/window/file_dialog.bash"
shots="$PWD/build/screenshots"
mkdir -p "$shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
