#!/usr/bin/env bash
# Includes follow the layers' arrows, so that a wrong dependency fails the test command rather
# than creeping in:
#   ui/, cli/ -> presenters/, render/ -> the core
#   core: reports/, graphs/, calculators/, montecarlo/ (side by side, none includes another)
#         -> engine/ -> model/ -> platform/ -> text/
# The core and the presenters are standard C++: no Qt header in them.
set -euo pipefail
cd "$(dirname "$0")/.."

core_base="text platform model engine"
core="$core_base reports graphs calculators montecarlo"
declare -A allowed=(
    [text]="text"
    [platform]="text platform"
    [model]="text platform model"
    [engine]="$core_base"
    [reports]="$core_base reports"
    [graphs]="$core_base graphs"
    [calculators]="$core_base calculators"
    [montecarlo]="$core_base montecarlo"
    [presenters]="$core presenters"
    [render]="$core render"
    [ui]="$core presenters render ui"
    [cli]="$core presenters render cli"
)
qt_free="$core presenters"

status=0
for dir in src/*/; do
    layer=$(basename "$dir")
    if [ -z "${allowed[$layer]+listed}" ]; then
        echo "src/$layer has no place in the layers of scripts/check-layers.sh." >&2
        status=1
    fi
done
for layer in "${!allowed[@]}"; do
    [ -d "src/$layer" ] || continue
    while IFS=: read -r file line target; do
        case " ${allowed[$layer]} " in
        *" $target "*) ;;
        *)
            echo "$file:$line: src/$layer may not include $target/" >&2
            status=1
            ;;
        esac
    done < <(grep -rnoE '^#include "[a-z]+/' "src/$layer" | sed -E 's/#include "([a-z]+)\/$/\1/')
done

for layer in $qt_free; do
    [ -d "src/$layer" ] || continue
    if grep -rnE '#include *<Q' "src/$layer" >&2; then
        echo "src/$layer must stay free of Qt (above)." >&2
        status=1
    fi
done

if [ "$status" -ne 0 ]; then
    echo "Includes against the layers' directions (above)." >&2
fi
exit "$status"
