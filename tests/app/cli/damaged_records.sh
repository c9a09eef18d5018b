#!/usr/bin/env bash
# The bot plays three levels on records that a user or a crash damaged, and each run keeps what
# was readable and exits 0:  damaged_records.sh PROGRAM WORK_DIR
set -euo pipefail
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

run() {  # name, stored record text, how the run's first line starts, a pattern the saved record has
  local name=$1 text=$2 first=$3 kept=$4 dir="$work/$1"
  mkdir -p "$dir"
  sqlite3 "$dir/prefs.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
    INSERT INTO prefs VALUES('gamedata', CAST(x'$(printf '%s' "$text" | od -An -v -tx1 | tr -d ' \n')' AS TEXT));"
  local out
  if ! out=$("$program" --headless --autoplay --levels 3 --data-dir "$dir" --seed 1 2>"$dir/stderr"); then
    echo "$name: exit code not 0"; cat "$dir/stderr"; exit 1
  fi
  echo "$name:"; echo "$out"
  [ "$(printf '%s\n' "$out" | grep -c '^level=')" = 3 ] || { echo "$name: not three levels"; exit 1; }
  printf '%s\n' "$out" | head -1 | grep -q "^$first" || { echo "$name: the first line does not start '$first'"; exit 1; }
  local saved
  saved=$(sqlite3 "$dir/prefs.db" "SELECT value FROM prefs WHERE key = 'gamedata'")
  printf '%s' "$saved" | grep -q -- "$kept" || { echo "$name: the saved record has no $kept"; exit 1; }
  if printf '%s' "$saved" | grep -q 'map999'; then echo "$name: the unknown map was saved again"; exit 1; fi
  [ -n "$(sqlite3 "$dir/prefs.db" "SELECT key FROM prefs WHERE key = 'gamedata_backup'")" ] ||
    { echo "$name: no backup of the damaged text"; exit 1; }
}

# Clamped to the highest level the game uses, and played on from there.
run huge_level '{"userLevel":2147483647,"userGold":777}' 'level=100000 ' '"userLevel":10000[0-9]'
# The unknown map is dropped; the rotation goes on with the next one.
run unknown_map '{"userLevel":3,"userGold":777,"tempListAlphabetMap":["map999","map8","map9"]}' 'level=3 map=map8 ' '"userLevel":[3-9]'
run junk_after '{"userLevel":6,"userGold":777}garbage' 'level=6 ' '"userLevel":[6-9]'
echo "damaged records: 3 passed, 0 failed"
