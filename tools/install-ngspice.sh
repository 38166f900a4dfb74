#!/bin/sh
# Installs an ngspice that reads frequency-table sources (E ... FREQ): version 41 or
# later. Debian 12 has 39 in its main suite, so there the release's backports suite is
# added, served by the mirror the machine's own apt sources already use; Debian 13 and
# later have a suitable ngspice in main. Nothing happens when one is already on the PATH.
# Prints the version found or installed. Runs as root with no terminal.
#
# usage: tools/install-ngspice.sh
set -eu

minimum=41

# The major version of the ngspice on the PATH, or nothing. "ngspice -v" prints a line
# such as "** ngspice-46 : Circuit level simulation program".
ngspice_version() {
    command -v ngspice >/dev/null 2>&1 || return 0
    ngspice -v </dev/null 2>/dev/null | sed -n 's/.*ngspice-\([0-9][0-9]*\).*/\1/p' | head -n 1
}

report_if_suitable() {
    version=$(ngspice_version)
    if [ -n "$version" ] && [ "$version" -ge "$minimum" ]; then
        echo "ngspice $version found at $(command -v ngspice)"
        return 0
    fi
    return 1
}

if report_if_suitable; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "ngspice $minimum or later is needed; run this script as root to install it with apt" >&2
    exit 1
fi
if ! command -v apt-get >/dev/null 2>&1; then
    echo "ngspice $minimum or later is needed and apt-get is not available here" >&2
    exit 1
fi

release_id=$(. /etc/os-release && echo "${ID:-}")
release_version=$(. /etc/os-release && echo "${VERSION_ID:-}")
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
export DEBIAN_FRONTEND=noninteractive

# The URI and key file of the apt source that serves the release's own suite with the
# main component, from the deb822 files and the one-line lists, printed as "URI KEY".
release_mirror() {
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v suite="$codename" '
            function flush() {
                if (deb && has_suite && has_main && uri != "") { print uri, (key == "" ? "-" : key); found = 1; exit }
                deb = 0; has_suite = 0; has_main = 0; uri = ""; key = ""
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            {
                field = tolower($1); sub(/:$/, "", field)
                if (field == "types") { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
                else if (field == "uris") uri = $2
                else if (field == "suites") { for (i = 2; i <= NF; i++) if ($i == suite) has_suite = 1 }
                else if (field == "components") { for (i = 2; i <= NF; i++) if ($i == "main") has_main = 1 }
                else if (field == "signed-by") key = $2
                else if (field == "enabled" && tolower($2) == "no") deb = 0
            }
            END { if (!found) flush() }
        ' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        # deb [options] URI suite components...
        awk -v suite="$codename" '
            $1 != "deb" { next }
            {
                i = 2; key = "-"
                if ($i ~ /^\[/) {
                    while (i <= NF) {
                        if ($i ~ /signed-by=/) { key = $i; sub(/.*signed-by=/, "", key); sub(/\]$/, "", key) }
                        if ($i ~ /\]$/) { i++; break }
                        i++
                    }
                }
                uri = $i; if ($(i + 1) != suite) next
                for (j = i + 2; j <= NF; j++) if ($j == "main") { print uri, key; exit }
            }
        ' "$file"
    done
}

if [ "$release_id" = debian ] && [ "$release_version" = 12 ]; then
    backports="$codename-backports"
    list=/etc/apt/sources.list.d/ngspice-backports.sources
    if ! grep -rqs "$backports" /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; then
        mirror=$(release_mirror | head -n 1)
        if [ -z "$mirror" ]; then
            echo "no apt source for $codename main found to take the mirror from" >&2
            exit 1
        fi
        uri=${mirror% *}
        key=${mirror#* }
        {
            echo "Types: deb"
            echo "URIs: $uri"
            echo "Suites: $backports"
            echo "Components: main"
            if [ "$key" != "-" ]; then echo "Signed-By: $key"; fi
        } >"$list"
        echo "added $backports from $uri in $list"
    fi
    apt-get update </dev/null
    apt-get install -y --no-install-recommends -t "$backports" ngspice </dev/null
else
    apt-get update </dev/null
    apt-get install -y --no-install-recommends ngspice </dev/null
fi

if report_if_suitable; then
    exit 0
fi
echo "the installed ngspice is version $(ngspice_version), older than $minimum" >&2
exit 1
