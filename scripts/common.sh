# Shared by the scripts beside it; not a command of its own.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of scripts/packages.txt that are missing.
install_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done <"$top/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET
configure() {
    install_packages
    [[ -f $top/build/$1/build.ninja ]] || cmake -S "$top" --preset "$1"
}

# build PRESET [TARGET]
build() {
    configure "$1"
    cmake --build "$top/build/$1" --target "${2:-all}"
}
