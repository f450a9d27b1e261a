# Shared by the scripts that build from Debian's source packages: apt set-up, source fetching and
# the machine-wide cache.
# shellcheck shell=bash

log() { printf '%s: %s\n' "${0##*/}" "$*" >&2; }
die() {
    log "error: $*"
    exit 1
}

if [[ $(id -u) -eq 0 ]]; then
    as_root() { "$@"; }
elif command -v sudo >/dev/null 2>&1; then
    as_root() { sudo "$@"; }
else
    as_root() { die "needs root for: $* (run as root or install sudo)"; }
fi

# Another apt run (or a second configure of the project) may hold the dpkg lock; wait for it.
apt_get() { as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"; }

apt_updated=0
apt_update_once() {
    if [[ $apt_updated -eq 0 ]]; then
        log "running apt-get update"
        apt_get update -qq >&2 || die "apt-get update failed"
        apt_updated=1
    fi
}

# install_missing_deps PACKAGE...
install_missing_deps() {
    local missing=() pkg
    for pkg in "$@"; do
        if [[ $(dpkg-query -W -f='${db:Status-Abbrev}' "$pkg" 2>/dev/null) != "ii " ]]; then
            missing+=("$pkg")
        fi
    done
    if ((${#missing[@]})); then
        apt_update_once
        log "installing build dependencies: ${missing[*]}"
        apt_get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
            die "apt-get install ${missing[*]} failed"
    fi
}

# The file that carries the Debian archive entries, in either of apt's two formats.
source_entry_files() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
        [[ -f $f ]] && grep -qE 'deb\.debian\.org|ftp\.[a-z.]*debian\.org|security\.debian\.org|debian\.org/debian' "$f" && echo "$f"
    done
    return 0
}

# Adds deb-src beside each Debian deb entry that lacks one. Returns 1 when nothing changed.
enable_debian_sources() {
    local f changed=1
    while IFS= read -r f; do
        [[ -n $f ]] || continue
        if [[ $f == *.sources ]]; then
            # deb822: "Types: deb" becomes "Types: deb deb-src" in stanzas that have no deb-src.
            if grep -qE '^Types:([[:space:]]+deb)+[[:space:]]*$' "$f"; then
                as_root sed -i -E 's/^(Types:[[:space:]]+deb)[[:space:]]*$/\1 deb-src/' "$f"
                log "NOTE: enabled Debian source packages in $f (Types: deb deb-src)"
                changed=0
            fi
        else
            # one-line format: a deb-src twin for each Debian deb line that has none.
            local tmp line src added=0
            tmp=$(mktemp)
            # shellcheck disable=SC2094 # reads $f, writes the temporary copy
            while IFS= read -r line; do
                printf '%s\n' "$line" >>"$tmp"
                if [[ $line =~ ^deb[[:space:]]+(.*debian\.org.*)$ ]]; then
                    src="deb-src ${BASH_REMATCH[1]}"
                    if ! grep -qxF "$src" "$f"; then
                        printf '%s\n' "$src" >>"$tmp"
                        log "NOTE: enabled Debian source packages in $f: $src"
                        added=1
                    fi
                fi
            done <"$f"
            if ((added)); then
                as_root cp "$tmp" "$f"
                changed=0
            fi
            rm -f "$tmp"
        fi
    done < <(source_entry_files)
    return $changed
}

# The .dsc apt-get source would fetch for PACKAGE, e.g. ffmpeg_5.1.6-0+deb12u1.dsc; empty when unknown.
source_dsc_name() {
    apt-get source --print-uris -qq "$1" 2>/dev/null | awk '{print $2}' | grep -m1 '\.dsc$' || true
}

# source_version PACKAGE: the Debian version apt-get source would fetch, enabling deb-src if needed.
source_version() {
    local package=$1 dsc
    dsc=$(source_dsc_name "$package")
    if [[ -z $dsc ]]; then
        if enable_debian_sources; then
            apt_updated=0
        else
            log "deb-src entries present but the source index is missing or stale"
        fi
        apt_update_once
        dsc=$(source_dsc_name "$package")
    fi
    [[ -n $dsc ]] || die "apt-get source cannot find $package (no deb-src entry for Debian main?)"
    dsc=${dsc#"${package}"_}
    printf '%s\n' "${dsc%.dsc}"
}

# fetch_source PACKAGE VERSION WORKDIR LOG: unpacks the source into WORKDIR and prints its folder.
fetch_source() {
    local package=$1 version=$2 work=$3 build_log=$4 dir
    log "fetching source (apt-get source $package, $version)"
    (cd "$work" && apt-get source -q "$package") >>"$build_log" 2>&1 || return 1
    [[ -f $work/${package}_$version.dsc ]] || {
        log "apt-get source fetched another version of $package than $version"
        return 1
    }
    dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n1)
    [[ -n $dir ]] || return 1
    printf '%s\n' "$dir"
}

pick_cache_dir() {
    if [[ -n ${QUILLMERE_CACHE_DIR:-} ]]; then
        printf '%s\n' "$QUILLMERE_CACHE_DIR"
    elif mkdir -p /var/cache/quillmere 2>/dev/null && [[ -w /var/cache/quillmere ]]; then
        printf '%s\n' /var/cache/quillmere
    else
        printf '%s\n' "${XDG_CACHE_HOME:-$HOME/.cache}/quillmere"
    fi
}

# A stable short key for a step's inputs.
cache_key() { printf '%s\n' "$@" | sha256sum | cut -c1-16; }
