#!/bin/sh
# Installs the Debian packages that the build and the tests need and that are missing:
# the compiler, CMake, GoogleTest, Eigen (the rational fit's linear algebra, header-only,
# so the program needs nothing of it at run time), LAPACK with the static Fortran runtime
# that its static library needs (the passivity check's eigenvalues, linked into the static
# program), and gnucap, the second simulator that the tests read the rational circuits in
# (ngspice has its own script, as Debian 12 needs it from backports). Nothing happens
# when every one is there. As root it runs apt-get itself (CI has no sudo); as another user it
# asks sudo, and refuses when there is none. Runs with no terminal.
#
# usage: tools/install-deps.sh
set -eu

packages="g++ cmake libgtest-dev libeigen3-dev liblapack-dev gfortran gnucap"

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "no dpkg here: install a C++20 compiler, CMake, GoogleTest, Eigen 3.4, LAPACK and gnucap yourself" >&2
    exit 0
fi

missing=""
for package in $packages; do
    status=$(dpkg-query -W -f '${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *" installed") ;;
        *) missing="$missing $package" ;;
    esac
done

if [ -z "$missing" ]; then
    echo "build dependencies found: $packages"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "missing:$missing; run this script as root to install them with apt" >&2
    exit 1
fi
if ! command -v apt-get >/dev/null 2>&1; then
    echo "missing:$missing, and apt-get is not available here" >&2
    exit 1
fi

# The list is split into words on purpose: one argument per package, and no word at all
# for as_root when the script is root already.
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update </dev/null
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing </dev/null
echo "installed:$missing"
