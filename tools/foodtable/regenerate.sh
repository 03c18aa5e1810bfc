#!/usr/bin/env bash
# Rebuilds the generator and rewrites src/resources/food_table_data.cpp (from
# tools/foodtable/foods.csv and the USDA SR26 files) and src/resources/food_library_data.cpp
# (every USDA food).
#   tools/foodtable/regenerate.sh [USDA_DIR]
# USDA_DIR defaults to $PALATIX_USDA_DIR, else ../shared/data/usda-sr26 beside the checkout.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
usda="${1:-${PALATIX_USDA_DIR:-$root/../shared/data/usda-sr26}}"
build="${BUILD:-$root/build}"
cmake -S "$root" -B "$build" > /dev/null
cmake --build "$build" --target palatix-foodgen -j"${JOBS:-4}"
"$build/tools/palatix-foodgen" "$root/tools/foodtable/foods.csv" "$usda" "$root/src/resources/food_table_data.cpp"
"$build/tools/palatix-foodgen" --library "$usda" "$root/src/resources/food_library_data.cpp"
