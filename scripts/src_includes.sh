#!/bin/sh
# Lists, for each folder of src/, which other src/ folders it includes (count of includes, and
# with -v the files that make them): the layer graph in src/CMakeLists.txt must allow each edge.
cd "$(dirname "$0")/../src" || exit 1
verbose=0; [ "$1" = "-v" ] && verbose=1
for dir in */; do
  dir=${dir%/}
  grep -rHoE '#include[[:space:]]*"[a-z_]+/' "$dir" | while IFS= read -r hit; do
    file=${hit%%:*}; target=${hit##*\"}; target=${target%/}
    [ "$target" = "$dir" ] || [ "$target" = engine ] && continue
    if [ $verbose = 1 ]; then echo "$dir -> $target  $file"; else echo "$dir -> $target"; fi
  done | sort | uniq -c
done
