#!/bin/sh
# Sets up, builds and runs every test: the unit tests, the umockdev
# end-to-end tests, the Debian package's checks, the same tests once more
# under ASan and UBSan, and a minute of fuzzing each of: the XML store's
# reader, the MIDI log, the settings file, the custom chart's conversions.
set -eu
cd "$(dirname "$0")/.."
scripts/setup-deps.sh

# Formatting is checked, not argued about.
git ls-files '*.cpp' '*.h' | xargs clang-format-14 --dry-run -Werror

cmake --preset default
cmake --build --preset default
ctest --preset default
scripts/check-package.sh build

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

# A short run of each fuzz target (longer by hand: FUZZ_SECONDS=3600
# scripts/test.sh, or run build-fuzz/fuzz/<target> on a copy of its corpus).
# The rss limit is libFuzzer's default made explicit: ASan's quarantine
# raises memory a little, a real leak or a memory bomb raises it past this.
rm -f build-fuzz/CMakeCache.txt
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DZEMBRIK_FUZZ=ON \
    -DZEMBRIK_BUILD_TESTS=OFF -DZEMBRIK_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz --target fuzz_xml_store fuzz_midi_log fuzz_settings_file fuzz_note_chart
fuzz() {
    corpus=$(mktemp -d)
    cp "fuzz/$2"/* "$corpus"/
    (cd "$corpus" && "$OLDPWD/build-fuzz/fuzz/$1" -max_total_time="${FUZZ_SECONDS:-60}" -rss_limit_mb=2048 \
        -print_final_stats=1 .)
    rm -rf "$corpus"
}
fuzz fuzz_xml_store corpus
fuzz fuzz_midi_log corpus-midi-log
fuzz fuzz_settings_file corpus-settings-file
fuzz fuzz_note_chart corpus-note-chart
