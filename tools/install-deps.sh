#!/bin/sh
# Installs the Debian packages the build needs that are missing: today libeigen3-dev,
# the linear algebra of the rational fit (header-only, so the program needs nothing of
# it at run time). Nothing happens when every one is there. Runs as root with no terminal.
#
# usage: tools/install-deps.sh
set -eu

packages="libeigen3-dev"

missing=""
for package in $packages; do
    status=$(dpkg-query -W -f '${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *" installed") ;;
        *) missing="$missing $package" ;;
    esac
done

if [ -z "$missing" ]; then
    echo "build dependencies found:$(printf ' %s' $packages)"
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "missing:$missing; run this script as root to install them with apt" >&2
    exit 1
fi
if ! command -v apt-get >/dev/null 2>&1; then
    echo "missing:$missing, and apt-get is not available here" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update </dev/null
# The list is split into words on purpose: one argument per package.
# shellcheck disable=SC2086
apt-get install -y --no-install-recommends $missing </dev/null
echo "installed:$missing"
