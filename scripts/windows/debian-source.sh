# Fetches a Debian source package without touching the system's apt
# configuration: a private sources list and private package lists.
# Sourced by the build-*.sh scripts.

# The Debian mirror apt already uses, for a private deb-src line.
debian_mirror() {
    local uri
    uri=$(grep -rhoE '^(URIs:[[:space:]]*|deb[[:space:]]+(\[[^]]*\][[:space:]]+)?)https?://[^[:space:]]+' \
            /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null \
          | grep -oE 'https?://[^[:space:]]+' | grep -v -- '-security' | grep -m1 '/debian/\?$' || true)
    printf '%s\n' "${uri:-http://deb.debian.org/debian}"
}

# fetch_debian_source DIR PACKAGE VERSION: downloads the source package of
# that upstream version into DIR and prints the path of its orig tarball.
fetch_debian_source() {
    local dir=$1 package=$2 version=$3 apt_options
    mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial"
    printf 'deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s bookworm main\n' \
        "$(debian_mirror)" >"$dir/sources.list"
    apt_options=(
        -o "Dir::Etc::SourceList=$dir/sources.list"
        -o Dir::Etc::SourceParts=/nonexistent
        -o "Dir::State::Lists=$dir/lists"
        -o "Dir::Cache=$dir/cache"
    )
    apt-get -q "${apt_options[@]}" update >&2
    (cd "$dir" && apt-get -q "${apt_options[@]}" source --download-only "$package=$(
        apt-cache "${apt_options[@]}" showsrc "$package" | sed -n 's/^Version: //p' | grep -m1 "^$version")") >&2
    ls "$dir"/"${package}_$version"*.orig.tar.xz
}
