#!/usr/bin/env bash
# Runs the package installer as a user who is not root, on a machine without sudo, over a list of packages of which
# some are missing: it must say which, and the one command that root runs to install them, and fail.
set -euo pipefail
script=$1

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/scripts" "$folder/bin"
cp "$script" "$folder/scripts/install-packages"
cat >"$folder/packages.txt" <<'LIST'
# bash is always there
bash
towerhaul-missing-a

[test]
towerhaul-missing-b

[arm64]
towerhaul-missing-c:arm64
LIST
# Everything the script may call, but sudo.
for tool in bash env dirname dpkg dpkg-query grep id sed apt-get; do
    if found=$(command -v "$tool"); then ln -s "$found" "$folder/bin/$tool"; fi
done
chmod -R a+rX "$folder"

as_user=()
[ "$(id -u)" != 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)

failures=0
check() {
    local option=$1 listed=$2 output status=0
    output=$("${as_user[@]}" env -i PATH="$folder/bin" bash "$folder/scripts/install-packages" $option 2>&1) || status=$?
    local command="apt-get update && apt-get install -y --no-install-recommends $listed"
    if [ "$option" = --arm64 ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
        command="dpkg --add-architecture arm64 && $command"
    fi
    local problems=()
    [ $status != 0 ] || problems+=("it succeeded")
    [[ $output == *"These packages are missing: $listed"$'\n'* ]] || problems+=("it does not list exactly what is missing")
    [[ $output == *$'\n'"    $command"* ]] || problems+=("it does not give the command for root")
    [[ $output != *"not found"* ]] || problems+=("it tried to run something that is not there")
    if [ ${#problems[@]} -gt 0 ]; then
        printf 'install-packages %s: ' "${option:-(no option)}"
        printf '%s; ' "${problems[@]}"
        printf 'it said:\n%s\n\n' "$output"
        failures=$((failures + 1))
    fi
}
check "" "towerhaul-missing-a"
check --test "towerhaul-missing-a towerhaul-missing-b"
check --arm64 "towerhaul-missing-a towerhaul-missing-b towerhaul-missing-c:arm64"
[ $failures = 0 ]
