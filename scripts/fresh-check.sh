#!/usr/bin/env bash
# Tries the project as a newcomer would on a freshly installed Debian 12:
#
#   1. a minbase Debian 12 root (debootstrap --variant=minbase bookworm) from
#      this machine's own apt sources;
#   2. the repository cloned into it (the commit checked out here);
#   3. inside it, the build-only set-up (scripts/setup.sh --build) and a build
#      with CMake's defaults (cmake -S . -B build/defaults, then
#      cmake --build), which must succeed with the build packages alone, and
#      ctest there, which runs the tests that those packages allow;
#   4. then the test command, bash scripts/test.sh, which installs the rest
#      and runs every test; the CTest summary ends the output.
#
# Usage: bash scripts/fresh-check.sh [WORK_DIR]   (as root; debootstrap needed)
#   WORK_DIR  default /var/tmp/kanji-fresh-check. It keeps the log of the last
#             run (fresh-check.log), the fresh root as a tarball and the
#             downloaded packages (cache/), so that a second run starts from
#             the tarball instead of debootstrap and downloads nothing again.
#             The root itself (root/) is made anew on every run.
#
# It runs for a long time (the whole test set, from a bare system), so it is
# run on demand, never by CTest. It mounts proc, sys, dev, devpts and a tmpfs
# on /dev/shm in the root, and unmounts them however it ends.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(realpath -m "${1:-/var/tmp/kanji-fresh-check}")
suite=bookworm

[ "$(id -u)" -eq 0 ] || { echo "fresh-check.sh needs root (debootstrap, chroot, mount)" >&2; exit 2; }
command -v debootstrap >/dev/null \
    || { echo "debootstrap is missing: apt-get install debootstrap" >&2; exit 2; }

# The Debian archives that this machine's apt uses, as "URI SUITE" lines, from
# the one-line (.list) and the deb822 (.sources) formats alike.
apt_sources() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" | awk '$1 == "deb" { print $2, $3 }'
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && enabled != "no")
                    for (u = 1; u <= nuris; ++u) for (s = 1; s <= nsuites; ++s)
                        print uris[u], suites[s]
                types = ""; enabled = ""; nuris = 0; nsuites = 0
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            { key = tolower($1); sub(/:$/, "", key); $1 = "" }
            key == "types" { types = $0 }
            key == "enabled" { enabled = tolower($2) }
            key == "uris" { nuris = split($0, uris, " ") }
            key == "suites" { nsuites = split($0, suites, " ") }
            END { flush() }' "$file"
    done
}
sources=$(apt_sources | awk -v suite="$suite" '$2 == suite || index($2, suite "-") == 1' | sort -u)
mirror=$(awk -v suite="$suite" '$2 == suite { print $1; exit }' <<<"$sources")
[ -n "$mirror" ] || { echo "no apt source of this machine serves $suite" >&2; exit 2; }

root=$work/root
cache=$work/cache
log=$work/fresh-check.log
tarball=$cache/$suite-minbase.tar
mkdir -p "$cache/archives"
# One check at a time in a work folder: a second would remake the first's root.
exec 9>"$work/lock"
flock --nonblock 9 || { echo "another fresh-check runs in $work; give another WORK_DIR" >&2; exit 2; }

# However the check ends: the processes left in the root are ended, then every
# mount is undone, the innermost first.
mounts=()
cleanup() {
    local proc pid index
    for proc in /proc/[0-9]*; do
        if [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ]; then
            pid=${proc#/proc/}
            kill -KILL "$pid" 2>/dev/null || true
        fi
    done
    for ((index = ${#mounts[@]} - 1; index >= 0; --index)); do
        umount "${mounts[$index]}" 2>/dev/null || umount -l "${mounts[$index]}" || true
    done
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
mount_in_root() { # TARGET MOUNT-ARGUMENTS...
    local target=$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounts+=("$target")
}

exec > >(tee "$log") 2>&1
echo "== fresh-check of $(git -C "$repo" rev-parse --short HEAD) ($(git -C "$repo" log -1 --format=%s))"
echo "== $(date -u '+%F %T') UTC; mirror $mirror"

# 1. A fresh minbase root, from the tarball of an earlier run when there is one.
rm -rf "$root"
mkdir -p "$root"
if [ -f "$tarball" ]; then
    echo "== the minbase root from $tarball"
    tar -C "$root" -xf "$tarball"
else
    echo "== debootstrap --variant=minbase $suite"
    debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 \
        || { tail -n 30 "$work/debootstrap.log"; exit 1; }
    tar -C "$root" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
fi
awk '{ print "deb", $1, $2, "main" }' <<<"$sources" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# No service of a package starts while it is installed: nothing outlives the check.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"

# The root on itself, so that / is a mount point in it as on a real system,
# then what the tests need of a running system.
mount_in_root "$root" --bind "$root"
mount_in_root "$root/proc" -t proc proc
mount_in_root "$root/sys" -t sysfs sysfs
mount_in_root "$root/dev" --bind /dev
mount_in_root "$root/dev/pts" -t devpts devpts -o newinstance,ptmxmode=0666,mode=0620
mount_in_root "$root/dev/shm" -t tmpfs shm -o mode=1777
mount_in_root "$root/var/cache/apt/archives" --bind "$cache/archives"

# 2. The repository, at the commit checked out here.
git clone --quiet "$repo" "$root/root/kanji"
git -C "$root/root/kanji" checkout --quiet "$(git -C "$repo" rev-parse HEAD)"

# 3 and 4, inside the root, as root, with an environment of its own.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM=dumb bash -c "cd /root/kanji && $1"
}
echo "== bash scripts/setup.sh --build"
in_root 'bash scripts/setup.sh --build'
echo "== cmake -S . -B build/defaults && cmake --build build/defaults"
in_root 'mkdir -p build && cmake -S . -B build/defaults >build/defaults.log 2>&1 || { cat build/defaults.log; exit 1; }
         grep "^-- Left out" build/defaults.log || true
         cmake --build build/defaults -j"$(nproc)" >build/defaults-build.log 2>&1 \
             || { tail -n 40 build/defaults-build.log; exit 1; }
         echo "built: $(ls build/defaults/app/kanjilearn)"
         cd build/defaults && ctest >../defaults-ctest.log 2>&1 \
             || { cat ../defaults-ctest.log; exit 1; }
         grep "tests passed" ../defaults-ctest.log'
echo "== bash scripts/test.sh"
status=0
in_root 'bash scripts/test.sh' || status=$?
echo "== $(date -u '+%F %T') UTC; scripts/test.sh ended with status $status"
exit "$status"
