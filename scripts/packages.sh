# shellcheck shell=bash disable=SC2034
# The Debian packages that the project needs, and the function that installs them. To be sourced.

build_packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev python3
                qt6-qpa-plugins qt6-translations-l10n fonts-liberation)

# Outside the big desktops, the opener needs the last two to tell a file's type and to find the program for it.
desktop_packages=(xchm fonts-dejavu-core xdg-utils libfile-mimeinfo-perl desktop-file-utils)

test_packages=(clang-format-14 libgtest-dev libgmock-dev libchm-dev libmspack-dev 7zip python3-chm
               xvfb xauth xdotool openbox)
benchmark_packages=(python3.11-doc libchm1 time)

# Installs those of the named packages that this machine lacks.
install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. If what follows fails, install the equivalents of these Debian packages:" >&2
        printf '    %s\n' "$@" >&2
        return
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}
