# Sourced by ./run: installs the Debian packages and the fonts that are missing.

say() { printf '== %s\n' "$*" >&2; }

packages_of() {
    awk -v wanted=" $* " '/^#/ { next }
        /^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        on { for (i = 1; i <= NF; i++) print $i }' packages.txt
}

install_packages() {
    local missing=() package
    for package in $(packages_of "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "Some packages are missing, and without sudo only root can install them: apt-get install ${missing[*]}"
            return 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    say "Installing ${missing[*]}"
    "${apt[@]}" update >&2
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

install_fonts() {
    [[ assets/fonts/node_modules/.package-lock.json -nt assets/fonts/package-lock.json ]] && return
    say "Fetching the fonts"
    (cd assets/fonts && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >&2)
}

set_up() {
    install_packages "$@"
    install_fonts
}
