# Shared by the scripts in this folder; not a command of its own.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [play]: what playing needs, or with no argument everything that developing needs too.
install_packages() {
    local packages missing=() package lists=("$root/scripts/packages.txt")
    [ "${1:-}" = play ] || lists+=("$root/scripts/dev-packages.txt")
    mapfile -t packages < <(cat "${lists[@]}" | grep -Ev '^(#|$)')

    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "This is not Debian. Install your system's equivalents of: ${packages[*]}" >&2
        return
    fi

    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in "${packages[@]}"; do
        grep -qxF -- "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -q >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]. With developer_tools=OFF a new build leaves out the tests and benchmarks; one that left them
# out gets them back when they are wanted.
build() {
    local preset=$1 tools=${developer_tools:-ON}
    shift
    local folder="$root/build/$preset"
    if [ ! -f "$folder/build.ninja" ] ||
        { [ "$tools" = ON ] && grep -qx 'VEXEL_DEVELOPER_TOOLS:BOOL=OFF' "$folder/CMakeCache.txt"; }; then
        cmake -S "$root" --preset "$preset" -DVEXEL_DEVELOPER_TOOLS="$tools" >&2
    fi
    cmake --build "$folder" --target "${@:-all}" >&2
}
