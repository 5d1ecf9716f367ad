#!/usr/bin/env bash
# Fills the fuzzer's seed corpus with every script test (tests/scripts/**/*.oc), so that the
# fuzzer starts from scripts that reach deep into the parser and the built-ins. The corpus
# is made at run time and never committed. Usage: fuzz/build_corpus.sh DIRECTORY
set -euo pipefail

if [ "$#" -ne 1 ]; then
    echo "usage: $0 DIRECTORY" >&2
    exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
corpus="$1"
mkdir -p "$corpus"

count=0
while IFS= read -r -d '' script; do
    relative="${script#"$root/tests/scripts/"}"
    # One flat name per case, so that seeds from different areas never collide.
    cp "$script" "$corpus/seed-${relative//\//-}"
    count=$((count + 1))
done < <(find "$root/tests/scripts" -name '*.oc' -type f -print0)
echo "seed corpus: $count scripts in $corpus"
