#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Clean Debian roots of other releases, for building and testing there:
#
#     tools/linux/root.sh path KIND
#         prints the folder of the cached root, making it first when absent
#     tools/linux/root.sh run KIND [--bind DIR]... [--arm64] -- COMMAND...
#         runs COMMAND inside a fresh copy of the root (chroot), in the
#         current folder if it is bound, else in /; with --arm64, arm64
#         programs start under qemu-user there too, as in an arm64 root
#     tools/linux/root.sh with KIND [--bind DIR]... [--arm64] -- COMMAND...
#         runs COMMAND here, with a fresh copy of the root mounted at
#         $ORVANE_ROOT (of kind $ORVANE_ROOT_KIND); $ORVANE_ROOT_CHANGES is
#         the folder that receives every file the copy changes,
#         $ORVANE_ROOT_PRISTINE the cached root
#
# KIND is one of
#     SUITE-build      compilers, libraries, lintian: builds and tests the game
#                      and its package, for amd64 and, cross-compiled, arm64
#                      (whose tests run under qemu-user), e.g. trixie-build
#     SUITE-portable   compilers and the headers of the system libraries, for
#                      x86-64 and aarch64: builds the portable tarballs
#                      (bullseye-portable, the oldest system they are for)
#     SUITE-run        X server and the system libraries a desktop has:
#                      installs and runs the packages, e.g. trixie-run
#     SUITE-run-arm64  the same as an arm64 system, run under qemu-user; its
#                      programs draw on this machine's X servers
# (SUITE is a Debian suite: bullseye, bookworm, trixie, sid.)
#
# A root is made once with mmdebstrap into the cache,
# ${ORVANE_CACHE:-${XDG_CACHE_HOME:-~/.cache}/orvane}/roots, under a name that
# hashes its recipe, and is never written to again: every use mounts an
# overlay over it, so each run starts from the same clean root and leaves it
# clean. --bind mounts a folder of this machine at the same path inside.
# Run roots keep apt's package lists of the day they were made; the packages
# apt fetches into them are kept beside the root, so later installs need no
# network. Delete a root's folder to make it again with today's packages.
#
# The mounts live in a mount namespace of their own and are unmounted when
# COMMAND ends, also when it fails or is killed. Neither mmdebstrap nor the
# roots' own apt touch this machine's apt state or packages.
#
# An arm64 root runs its programs through qemu-user, which the kernel starts
# for arm64 programs once binfmt_misc knows it. binfmt_misc is mounted for
# the time an arm64 root is made or used, in that same mount namespace (so it
# is gone with the namespace, however it ends), and qemu-aarch64 is
# registered there and unregistered again when the root is done with, also
# on failure; one arm64 root is in use at a time. This machine's own
# binfmt_misc stays unmounted.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${ORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvane}/roots

usage() { sed -n '3,29p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

# The recipe of each kind of root: packages, and what mmdebstrap is told.
# Build roots leave out manual pages, translations and documentation (but the
# copyright files) to stay small; run roots keep everything, since a package
# installed there must install every file it holds.
recipe() {  # kind -> lines: suite, packages, then mmdebstrap's options and sources, one a line
  local suite=${1%%-*} purpose=${1#*-}
  local small="--dpkgopt=path-exclude=/usr/share/man/*
--dpkgopt=path-exclude=/usr/share/locale/*
--dpkgopt=path-exclude=/usr/share/doc/*
--dpkgopt=path-include=/usr/share/doc/*/copyright"
  # What the portable tarball needs of the system, and nothing more.
  local system_libraries
  system_libraries=$(awk '!/^#/ && NF {print $2}' "$here/system-libraries.txt" | sort -u | tr '\n' ' ')
  case "$purpose" in
    build)
      echo "$suite"
      echo "g++ make cmake pkg-config libsfml-dev libopenal-dev libgtest-dev libgmock-dev python3 ccache"
      echo "librsvg2-bin dpkg-dev file lintian xvfb xauth"
      # The asset build's own tests render a picture with its text.
      echo "python3-pil fonts-liberation2 fonts-lato"
      # arm64: the cross compilers and arm64 libraries, and for the tests
      # qemu-user and Mesa's software renderer for arm64.
      echo "crossbuild-essential-arm64 libsfml-dev:arm64 libopenal-dev:arm64 libgtest-dev:arm64"
      echo "libgmock-dev:arm64 qemu-user-static libgl1-mesa-dri:arm64"
      echo "--architectures=amd64,arm64"
      echo "$small"
      ;;
    portable)
      echo "$suite"
      echo "g++ make cmake pkg-config python3 file patch xz-utils ccache crossbuild-essential-arm64"
      # The headers the libraries and programs build against, for both.
      local headers="libx11-dev libxrandr-dev libudev-dev libgl-dev libasound2-dev libpulse-dev"
      echo "$headers ${headers// /:arm64 }:arm64"
      echo "--architectures=amd64,arm64"
      echo "$small"
      ;;
    run)
      echo "$suite"
      # x11-utils: xmessage, the dialog of a desktop that has no other.
      echo "xvfb xauth x11-utils"
      echo "$system_libraries"
      echo "--skip=cleanup/apt/lists"
      ;;
    run-arm64)
      echo "$suite"
      echo "$system_libraries"
      echo "--architectures=arm64"
      echo "--skip=cleanup/apt/lists"
      ;;
    *) echo "root.sh: unknown kind of root: $1" >&2; usage ;;
  esac
  # Unstable's Release file is older than its validity window by this
  # machine's clock; the root's own apt is told the same.
  if [[ $suite == sid || $suite == unstable ]]; then
    echo "--aptopt=Acquire::Check-Valid-Until \"false\""
  fi
  # A root with arm64 packages takes the release and its updates from the
  # archive, not the security archive, whose arm64 files this machine's
  # mirror does not serve (amd64 and arm64 copies of a library must be the
  # same version).
  if [[ $purpose == build || $purpose == portable || $purpose == run-arm64 ]]; then
    local archive
    archive=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    echo "deb ${archive:-http://deb.debian.org/debian} $suite main"
    [[ $suite == sid || $suite == unstable ]] || echo "deb ${archive:-http://deb.debian.org/debian} $suite-updates main"
  fi
}

root_path() {  # kind -> the cached root, made when absent
  local kind=$1 lines suite packages options key dir
  lines=$(recipe "$kind")
  suite=$(sed -n 1p <<< "$lines")
  packages=$(sed -n '2,/^--/p' <<< "$lines" | grep -v '^--' | tr '\n' ' ' | tr -s ' ' | sed 's/ $//')
  mapfile -t options < <(grep '^--' <<< "$lines")
  mapfile -t sources < <(grep '^deb ' <<< "$lines")
  key=$(sha256sum <<< "$lines" | cut -c1-12)
  dir="$cache/$kind-$key"
  if [[ -f "$dir/.complete" ]]; then
    echo "$dir"
    return
  fi
  mkdir -p "$cache"
  exec {lock}> "$cache/.$kind.lock"
  flock "$lock"
  if [[ ! -f "$dir/.complete" ]]; then
    echo "root.sh: making the $suite root $kind in $dir (once; a few minutes)" >&2
    rm -rf "$dir.tmp"
    local started=$SECONDS
    mmdebstrap --quiet --variant=apt --aptopt='APT::Install-Recommends "false"' "${options[@]}" \
               --include="${packages// /,}" "$suite" "$dir.tmp" "${sources[@]}" >&2
    touch "$dir.tmp/.complete"
    rm -rf "$dir"
    mv "$dir.tmp" "$dir"
    echo "root.sh: $kind made in $((SECONDS - started)) s, $(du -sh "$dir" | cut -f1)" >&2
  fi
  exec {lock}>&-
  echo "$dir"
}

[[ $# -ge 2 ]] || usage
arguments=("$@")
action=$1 kind=$2
shift 2
[[ $action == path || $action == run || $action == with ]] || usage
recipe "$kind" > /dev/null

binds=()
emulate=no
[[ $kind == *-arm64 ]] && emulate=yes
if [[ $action != path ]]; then
  while [[ $# -gt 0 && $1 != -- ]]; do
    if [[ $1 == --arm64 ]]; then
      emulate=yes
      shift
      continue
    fi
    [[ $1 == --bind && $# -ge 2 ]] || usage
    binds+=("$(realpath "$2")")
    shift 2
  done
  [[ ${1:-} == -- && $# -ge 2 ]] || usage
  shift
fi

# Everything below in a mount namespace of its own: the mounts vanish with
# its last process, whatever ends it.
if [[ ${ORVANE_ROOT_NAMESPACE:-} != entered ]]; then
  ORVANE_ROOT_NAMESPACE=entered exec unshare --mount --propagation private "$BASH" "$0" "${arguments[@]}"
fi
unset ORVANE_ROOT_NAMESPACE

work=
mounted=()
binfmt=/proc/sys/fs/binfmt_misc
emulating=no binfmt_mounted=no
# Set while this script's registration of qemu-aarch64 stands: one left by a
# run that was killed is taken back by the next.
registered_mark="$cache/.arm64-registered"
cleanup() {
  local status=$? index
  for (( index = ${#mounted[@]} - 1; index >= 0; index-- )); do
    umount "${mounted[index]}" 2> /dev/null || umount --lazy "${mounted[index]}" || true
  done
  [[ -n $work ]] && rm -rf "$work"
  if [[ $emulating == yes ]]; then
    if [[ -f $registered_mark && -e $binfmt/qemu-aarch64 ]]; then
      echo -1 > "$binfmt/qemu-aarch64" || true
    fi
    rm -f "$registered_mark"
    if [[ $binfmt_mounted == yes ]]; then umount "$binfmt" || true; fi
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# arm64 programs start under qemu-user: binfmt_misc mounted here, in this
# namespace, and qemu-aarch64 registered with the flag that opens qemu now,
# so that it also serves inside the root. One arm64 root at a time.
start_arm64_emulation() {
  local conf=/usr/lib/binfmt.d/qemu-aarch64.conf
  if [[ ! -f $conf ]]; then
    echo "root.sh: arm64 roots run under qemu-user: apt-get install qemu-user-static" >&2
    exit 1
  fi
  mkdir -p "$cache"
  exec {emulation_lock}> "$cache/.arm64.lock"
  flock "$emulation_lock"
  emulating=yes
  if [[ ! -e $binfmt/register ]]; then
    mount -t binfmt_misc binfmt_misc "$binfmt"
    binfmt_mounted=yes
  fi
  if [[ ! -e $binfmt/qemu-aarch64 ]]; then
    touch "$registered_mark"
    grep -v '^#' "$conf" > "$binfmt/register"
  fi
}
if [[ $emulate == yes ]]; then
  start_arm64_emulation
fi

pristine=$(root_path "$kind")
if [[ $action == path ]]; then
  echo "$pristine"
  exit 0
fi

work=$(mktemp -d /tmp/orvane-root-XXXXXX)
root="$work/root"
mount_at() {  # mount options... target
  mount "$@"
  mounted+=("${*: -1}")
}

mkdir -p "$work/changes" "$work/overlay-work" "$root"
mount_at -t overlay overlay \
  -o "lowerdir=$pristine,upperdir=$work/changes,workdir=$work/overlay-work" "$root"
mount_at -t proc proc "$root/proc"
mount_at -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
# Terminals of its own, for apt's log of what dpkg printed.
mount_at -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
# Name lookups for apt when it has to fetch.
cp /etc/resolv.conf "$root/etc/resolv.conf" 2> /dev/null || true
if [[ $kind == *-run || $kind == *-run-arm64 ]]; then
  archives="$cache/${kind%%-*}${kind/#*-run/}-archives"
  mkdir -p "$archives/partial"
  mount_at --bind "$archives" "$root/var/cache/apt/archives"
fi
for dir in "${binds[@]+"${binds[@]}"}"; do
  mkdir -p "$root$dir"
  mount_at --bind "$dir" "$root$dir"
done

export ORVANE_ROOT=$root ORVANE_ROOT_KIND=$kind ORVANE_ROOT_CHANGES=$work/changes ORVANE_ROOT_PRISTINE=$pristine
if [[ $action == with ]]; then
  "$@"
else
  inside=/
  for dir in "${binds[@]+"${binds[@]}"}"; do
    [[ $PWD == "$dir" || $PWD == "$dir"/* ]] && inside=$PWD
  done
  chroot "$root" /usr/bin/env -C "$inside" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root "$@"
fi
