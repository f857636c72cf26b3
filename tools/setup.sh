# What ./run, ./run-tests and .ci/run have in common. They source it from the project's folder.

# packages_in SECTION...: the names that packages.txt lists in those sections.
packages_in() {
  awk -v wanted=" $* " '
    /^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
    on && /^[^#]/ { print $1 }' packages.txt
}

# install_packages SECTION...: installs those that are missing.
install_packages() {
  local wanted installed missing sudo=
  wanted=$(packages_in "$@")
  if ! command -v apt-get >/dev/null; then
    [[ -n ${DAYCARE_HAVE_PACKAGES:-} ]] && return
    echo "There is no apt here. Install what Debian calls:" $wanted >&2
    echo "Then run this again with DAYCARE_HAVE_PACKAGES=1." >&2
    exit 1
  fi
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p') || true
  missing=$(grep -vxF "$installed" <<<"$wanted") || return 0
  echo "Installing:" $missing >&2
  ((EUID == 0)) || sudo=sudo
  $sudo apt-get update -qq >&2 || true # one unreachable source need not stop us
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# configure [NAME=VALUE...]: makes build/ ready with these settings, and does nothing if it is.
configure() {
  local setting ready=yes
  [[ -f build/build.ninja ]] || ready=
  for setting; do
    grep -qsx "${setting%%=*}:[A-Z]*=${setting#*=}" build/CMakeCache.txt || ready=
  done
  [[ -n $ready ]] || cmake --preset default --log-level=WARNING "${@/#/-D}" >&2
}

# build [TARGET...]
build() {
  cmake --build build ${1:+--target "$@"} >&2
}
