#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Clean Debian roots of other releases, for building and testing there:
#
#     tools/linux/root.sh path KIND
#         prints the folder of the cached root, making it first when absent
#     tools/linux/root.sh run KIND [--bind DIR]... -- COMMAND...
#         runs COMMAND inside a fresh copy of the root (chroot), in the
#         current folder if it is bound, else in /
#     tools/linux/root.sh with KIND [--bind DIR]... -- COMMAND...
#         runs COMMAND here, with a fresh copy of the root mounted at
#         $ORVANE_ROOT; $ORVANE_ROOT_CHANGES is the folder that receives every
#         file the copy changes, $ORVANE_ROOT_PRISTINE the cached root
#
# KIND is SUITE-build (compiler, libraries, lintian: builds and tests the game
# and its package) or SUITE-run (X server and the system libraries a desktop
# has: installs and runs the packages), e.g. trixie-build or trixie-run.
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
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${ORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvane}/roots

usage() { sed -n '3,14p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

# The recipe of each kind of root: packages, and what mmdebstrap is told.
# Build roots leave out manual pages, translations and documentation (but the
# copyright files) to stay small; run roots keep everything, since a package
# installed there must install every file it holds.
recipe() {  # kind -> lines: suite, packages, mmdebstrap options
  local suite=${1%-*} purpose=${1##*-}
  case "$purpose" in
    build)
      echo "$suite"
      echo "g++ make cmake pkg-config libsfml-dev libopenal-dev libgtest-dev libgmock-dev python3"
      echo "librsvg2-bin dpkg-dev file lintian xvfb xauth"
      # The asset build's own tests render a picture with its text.
      echo "python3-pil fonts-liberation2 fonts-lato"
      echo "--dpkgopt=path-exclude=/usr/share/man/* --dpkgopt=path-exclude=/usr/share/locale/*"
      echo "--dpkgopt=path-exclude=/usr/share/doc/* --dpkgopt=path-include=/usr/share/doc/*/copyright"
      ;;
    run)
      echo "$suite"
      echo "xvfb xauth"
      # What the portable tarball needs of the system, and nothing more.
      awk '!/^#/ && NF {print $2}' "$here/system-libraries.txt" | sort -u | tr '\n' ' '
      echo
      echo "--skip=cleanup/apt/lists"
      ;;
    *) echo "root.sh: unknown kind of root: $1 (SUITE-build or SUITE-run)" >&2; exit 2 ;;
  esac
}

root_path() {  # kind -> the cached root, made when absent
  local kind=$1 lines suite packages options key dir
  lines=$(recipe "$kind")
  suite=$(sed -n 1p <<< "$lines")
  packages=$(sed -n '2,/^--/p' <<< "$lines" | grep -v '^--' | tr '\n' ' ' | tr -s ' ' | sed 's/ $//')
  options=$(grep '^--' <<< "$lines" | tr '\n' ' ')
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
    # shellcheck disable=SC2086 # the options are words
    mmdebstrap --quiet --variant=apt --aptopt='APT::Install-Recommends "false"' $options \
               --include="${packages// /,}" "$suite" "$dir.tmp" >&2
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
pristine=$(root_path "$kind")
if [[ $action == path ]]; then
  echo "$pristine"
  exit 0
fi
[[ $action == run || $action == with ]] || usage

binds=()
while [[ $# -gt 0 && $1 != -- ]]; do
  [[ $1 == --bind && $# -ge 2 ]] || usage
  binds+=("$(realpath "$2")")
  shift 2
done
[[ ${1:-} == -- && $# -ge 2 ]] || usage
shift

# Everything below in a mount namespace of its own: the mounts vanish with
# its last process, whatever ends it.
if [[ ${ORVANE_ROOT_NAMESPACE:-} != entered ]]; then
  ORVANE_ROOT_NAMESPACE=entered exec unshare --mount --propagation private "$BASH" "$0" "${arguments[@]}"
fi
unset ORVANE_ROOT_NAMESPACE

work=$(mktemp -d /tmp/orvane-root-XXXXXX)
root="$work/root"
mounted=()
cleanup() {
  local status=$? index
  for (( index = ${#mounted[@]} - 1; index >= 0; index-- )); do
    umount "${mounted[index]}" 2> /dev/null || umount --lazy "${mounted[index]}" || true
  done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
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
if [[ ${kind##*-} == run ]]; then
  archives="$cache/${kind%-*}-archives"
  mkdir -p "$archives/partial"
  mount_at --bind "$archives" "$root/var/cache/apt/archives"
fi
for dir in "${binds[@]+"${binds[@]}"}"; do
  mkdir -p "$root$dir"
  mount_at --bind "$dir" "$root$dir"
done

export ORVANE_ROOT=$root ORVANE_ROOT_CHANGES=$work/changes ORVANE_ROOT_PRISTINE=$pristine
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
