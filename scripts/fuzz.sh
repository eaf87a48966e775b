#!/usr/bin/env bash
# fuzz.sh save_text|save_play|time_reply [SECONDS]: fuzzes one target. Its corpus and findings stay in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/setup.sh
target=${1:?name a target of tests/fuzz}
corpus=build/fuzz/corpus/$target
require "${game_packages[@]}" clang-22 libclang-rt-22-dev llvm-22
build fuzz "fuzz-$target"
mkdir -p "$corpus"

if [ "$target" = time_reply ]; then
  printf '\n61420 27-01-15 08:00:00 00 0 0 512.3 UTC(TEST) * \n' >"$corpus/seed"
  longest=256
else
  # The seeds are the bot's saves from each stage of the game.
  for goal in tutorial train mine end; do
    [ ! -e "$corpus/$goal" ] || continue
    build release ferrowick-bot
    build/release/ferrowick-bot --data-dir build/fuzz/campaign --until "$goal"
    cp build/fuzz/campaign/prefs/Data "$corpus/$goal"
  done
  longest=400000
fi
exec "build/fuzz/fuzz-$target" "$corpus" -max_total_time="${2:-600}" -max_len="$longest" -timeout=60 \
  -artifact_prefix="build/fuzz/$target-"
