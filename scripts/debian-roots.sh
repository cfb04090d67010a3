# Debian roots of a given release, for trying the build, the tests and the package on a release
# other than the machine's. Sourced by scripts/test-in-debian and scripts/test-package; needs root.
#
# A root is made once per release with debootstrap and kept as a tarball in $TUNEWISP_ROOTS
# (default /var/cache/tunewisp/roots, outside any checkout); fresh roots are unpacked from it.
# The mirror is the one this machine's apt already uses ($DEBIAN_MIRROR overrides it).

roots_cache=${TUNEWISP_ROOTS:-/var/cache/tunewisp/roots}

# 12 -> bookworm, 13 -> trixie
release_codename() {
  case $1 in
    12) echo bookworm ;;
    13) echo trixie ;;
    *) echo "unknown Debian release \"$1\": 12 or 13" >&2; return 1 ;;
  esac
}

# The first Debian archive (not the security one) this machine's apt sources name.
debian_mirror() {
  if [ -n "${DEBIAN_MIRROR:-}" ]; then echo "$DEBIAN_MIRROR"; return; fi
  local uri
  uri=$( { grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}';
           grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | awk '{print $2}'; } |
         grep -E '/debian/?$' | head -1)
  [ -n "$uri" ] || { echo "no Debian mirror in this machine's apt sources: set DEBIAN_MIRROR" >&2; return 1; }
  echo "${uri%/}"
}

ensure_root_tools() {
  local missing=()
  for tool in debootstrap rsync zstd; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  [ ${#missing[@]} -eq 0 ] && return
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The tarball of a minimal root of RELEASE, made when missing (about 3 minutes).
base_tarball() {
  local release=$1 codename tarball work
  codename=$(release_codename "$release") || return 1
  tarball=$roots_cache/debian-$release-base.tar.zst
  if [ ! -f "$tarball" ]; then
    ensure_root_tools
    mkdir -p "$roots_cache"
    work=$(mktemp -d "$roots_cache/making-$release.XXXXXX")
    echo "making a minimal Debian $release ($codename) root, kept in $tarball" >&2
    if ! debootstrap --variant=minbase --include=ca-certificates,git,make,sudo "$codename" "$work/root" "$(debian_mirror)" \
        > "$work/debootstrap.log" 2>&1; then
      tail -20 "$work/debootstrap.log" >&2
      rm -rf --one-file-system "$work"
      return 1
    fi
    tar -C "$work/root" --zstd -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
    rm -rf --one-file-system "$work"
  fi
  echo "$tarball"
}

# Unpacks a fresh root of RELEASE into DIR (which must not exist yet).
fresh_root() {
  local release=$1 dir=$2 tarball
  tarball=$(base_tarball "$release") || return 1
  mkdir -p "$dir"
  tar -C "$dir" --zstd -xf "$tarball"
  # The machine's name servers, for apt inside the root.
  cp /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
  # Packages installed in a root start no services in it (the tests start their own), and apt
  # gives dpkg no terminal of its own, which needs a /dev/pts the package test's root lacks.
  printf '#!/bin/sh\nexit 101\n' > "$dir/usr/sbin/policy-rc.d"
  chmod +x "$dir/usr/sbin/policy-rc.d"
  echo 'Dpkg::Use-Pty "false";' > "$dir/etc/apt/apt.conf.d/90no-pty"
}

# /proc, /dev and /sys inside the root, for compilers, X servers and sound servers there.
mount_root() {
  local dir=$1
  mountpoint -q "$dir/proc" || mount -t proc proc "$dir/proc"
  mountpoint -q "$dir/dev" || { mount --rbind /dev "$dir/dev" && mount --make-rslave "$dir/dev"; }
  mountpoint -q "$dir/sys" || { mount --rbind /sys "$dir/sys" && mount --make-rslave "$dir/sys"; }
}

unmount_root() {
  local dir=$1
  for point in sys dev proc; do
    mountpoint -q "$dir/$point" && umount -R "$dir/$point" 2>/dev/null
  done
  ! mountpoint -q "$dir/proc" && ! mountpoint -q "$dir/dev" && ! mountpoint -q "$dir/sys"
}

# What a build in a root takes from this machine's environment: CI (a -Werror build) and the
# number of compile jobs, on a machine shared with other builds.
root_build_env() {
  echo ${CI:+CI=$CI} ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL}
}

# Runs a command in the root with a clean environment.
in_root() {
  local dir=$1; shift
  # shellcheck disable=SC2046 # root_build_env's words are NAME=VALUE pairs without spaces
  chroot "$dir" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive $(root_build_env) "$@"
}
