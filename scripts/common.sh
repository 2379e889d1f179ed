# Shared by the scripts: where the project lives, and installing what is missing.
# Sourced, never run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

# Packages named in a list file (one a line, # comments) that dpkg does not have yet.
missing_packages() {
  local list="$1" name
  while read -r name; do
    name="${name%%#*}"
    name="${name// /}"
    [ -n "$name" ] || continue
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" || echo "$name"
  done <"$list"
}

# Installs the packages of a list that are missing: as root directly, else through sudo.
# Without apt it names them and stops.
ensure_packages() {
  local list="${1:-$ROOT/scripts/packages.txt}"
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This system has no apt. Install these packages by hand, then run again:" >&2
    grep -v '^#' "$list" | sed '/^$/d' >&2
    exit 1
  fi
  local missing
  missing="$(missing_packages "$list")"
  [ -z "$missing" ] && return 0
  local sudo=""
  [ "$(id -u)" = 0 ] || sudo="sudo"
  echo "Installing: $(echo $missing)" >&2
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >&2
}

# Configures and builds one preset into build/<preset>/.
build_preset() {
  local preset="${1:-release}"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}
