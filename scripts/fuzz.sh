#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang into build-fuzz/ and runs each one for
# the given time, starting from the seeds in fuzz/corpus/<name>/ and keeping what it
# learns in build-fuzz/corpus/<name>/. A crash input is left in fuzz/crashes/<name>/:
# commit it with the repair, and ./test replays it from then on.
#   scripts/fuzz.sh [SECONDS_PER_HARNESS] [HARNESS...]    (default 60 s, every harness)
# With FUZZ_RUNS=N in the environment each harness runs N inputs instead, however
# long that takes (SECONDS_PER_HARNESS is then ignored).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true

if ! command -v clang++ >/dev/null 2>&1; then
  echo "scripts/fuzz.sh needs clang++ with libFuzzer (Debian: clang); the replay tests run without it." >&2
  exit 1
fi

build="$root/build-fuzz"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPIGMORA_FUZZ=ON -DPIGMORA_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzz_harnesses

if [ "$#" -gt 0 ]; then
  harnesses=("$@")
else
  mapfile -t harnesses < <(sed -n 's/^pigmora_fuzz_harness(\(.*\))$/\1/p' "$root/fuzz/CMakeLists.txt")
fi

status=0
for name in "${harnesses[@]}"; do
  mkdir -p "$build/corpus/$name" "$root/fuzz/crashes/$name"
  if [ -n "${FUZZ_RUNS:-}" ]; then
    limit=(-runs="$FUZZ_RUNS")
    echo "== $name: $FUZZ_RUNS inputs"
  else
    limit=(-max_total_time="$seconds")
    echo "== $name: $seconds s"
  fi
  if ! "$build/bin/fuzz_$name" "${limit[@]}" -print_final_stats=1 -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$root/fuzz/crashes/$name/" "$build/corpus/$name" "$root/fuzz/corpus/$name"; then
    echo "!! $name found a fault; its input is in fuzz/crashes/$name/" >&2
    status=1
  fi
done
exit "$status"
