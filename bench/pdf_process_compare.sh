#!/bin/sh
# Times the 45-page table written as a whole process by our PDF writer and by
# libhpdf (uncompressed), side by side: ROUNDS rounds, each running each
# program RUNS times in a row under /usr/bin/time, the order alternating.
# Prints the median per run of wall time and of CPU time (user + system),
# in milliseconds, and the ratio ours / libhpdf.
# Usage: pdf_process_compare.sh BUILD_BENCH_DIR [ROUNDS] [RUNS]
set -eu
dir=${1:?usage: pdf_process_compare.sh BUILD_BENCH_DIR [ROUNDS] [RUNS]}
rounds=${2:-5}
runs=${3:-20}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One batch: "wall cpu" per run in milliseconds.
batch() {
  /usr/bin/time -f "%e %U %S" -o "$scratch/time" \
    sh -c 'i=0; while [ $i -lt "$2" ]; do "$0" "$1" || exit 1; i=$((i + 1)); done' \
    "$dir/$1" "$scratch/$1.pdf" "$runs"
  awk -v n="$runs" '{ printf "%.3f %.3f\n", $1 * 1000 / n, ($2 + $3) * 1000 / n }' "$scratch/time"
}

round=0
while [ "$round" -lt "$rounds" ]; do
  if [ $((round % 2)) -eq 0 ]; then
    batch pdf_process_ours >>"$scratch/ours"
    batch pdf_process_libhpdf >>"$scratch/libhpdf"
  else
    batch pdf_process_libhpdf >>"$scratch/libhpdf"
    batch pdf_process_ours >>"$scratch/ours"
  fi
  round=$((round + 1))
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for column in 1 2; do
  ours=$(cut -d' ' -f"$column" "$scratch/ours" | median)
  hpdf=$(cut -d' ' -f"$column" "$scratch/libhpdf" | median)
  label=$([ "$column" -eq 1 ] && echo "wall" || echo "cpu ")
  awk -v l="$label" -v o="$ours" -v h="$hpdf" \
    'BEGIN { printf "%s ms per run: ours %.2f  libhpdf %.2f  ratio %.2f\n", l, o, h, o / h }'
done
ls -l "$scratch/pdf_process_ours.pdf" "$scratch/pdf_process_libhpdf.pdf" | awk '{ print $5, $NF }' |
  sed "s|$scratch/||"
