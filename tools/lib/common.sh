# Shared by ./play and ./check: install what is missing, configure and build one preset.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# install_missing_packages [LIST]: installs every package of LIST (tools/debian-packages.txt) that dpkg does not
# report as installed. A package named NAME:ARCH adds that architecture to dpkg first.
install_missing_packages() {
    local list="${1:-$ROOT/tools/debian-packages.txt}" missing=() arches=() pkg
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done <"$list"
    ((${#missing[@]} == 0)) && return 0
    for pkg in "${missing[@]}"; do
        [[ "$pkg" == *:* ]] && arches+=("${pkg##*:}")
    done
    echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
    local sudo=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "error: need root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    for pkg in $(printf '%s\n' "${arches[@]}" | sort -u); do
        dpkg --print-foreign-architectures | grep -qx "$pkg" || "${sudo[@]}" dpkg --add-architecture "$pkg" || return 1
    done
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq || return 1
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

# Number of parallel build jobs: all cores, capped by $VELLMOR_JOBS when set.
build_jobs() {
    echo "${VELLMOR_JOBS:-$(nproc)}"
}

# configure_and_build PRESET [TARGET...]
configure_and_build() {
    local preset="$1"; shift
    (cd "$ROOT" && cmake --preset "$preset" >/dev/null) || { echo "error: configuring '$preset' failed" >&2; return 1; }
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    (cd "$ROOT" && cmake --build --preset "$preset" -j "$(build_jobs)" "${targets[@]}")
}
