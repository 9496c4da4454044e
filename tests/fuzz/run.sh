#!/usr/bin/env bash
# Runs one fuzz target on its corpus.
#
#   tests/fuzz/run.sh BUILD_DIR TARGET SECONDS [libFuzzer options...]
#
# BUILD_DIR is a build configured with -DVELMAROC_FUZZ=ON (scripts/test uses
# build-fuzz), TARGET a name such as midi_to_abc (the executable is
# fuzz_TARGET). New inputs the fuzzer finds go to BUILD_DIR/fuzz-work/TARGET/;
# the committed corpus tests/fuzz/corpus/TARGET/ is only read. A crash, a leak
# or an input that runs over the time limit (1 s unless given) is saved as
# BUILD_DIR/fuzz-work/TARGET/crash-... (leak-..., timeout-...) and the run
# fails. Options given later win over the ones here.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -ge 3 ] || { sed -n '2,12p' "$0" >&2; exit 2; }
build=$1 target=$2 seconds=$3
shift 3
binary="$build/tests/fuzz/fuzz_$target"
[ -x "$binary" ] || { echo "run.sh: no $binary (build it first)" >&2; exit 2; }

# Longest input worth trying: a little over the longest valid file of each
# format. Fixed-size files are mutated at full length from the start.
options=()
case $target in
    texture_archive) options+=(-max_len=131072) ;;
    wav) options+=(-max_len=4096) ;;
    ogg) options+=(-max_len=16384) ;;
    users_file) options+=(-max_len=2913800 -len_control=0) ;;
    score_file) options+=(-max_len=14100 -len_control=0) ;;
    statistics_import) options+=(-max_len=65536 -len_control=0) ;;
    midi_copier | midi_to_abc) options+=(-max_len=4096) ;;
    abc_reader) options+=(-max_len=16384) ;;
    exercise_parts) options+=(-max_len=8192) ;;
    aiff_to_wav) options+=(-max_len=4096) ;;
    settings_file) options+=(-max_len=5000) ;;
    melody_names) options+=(-max_len=4096) ;;
esac
case $target in
    midi_*) dict="$here/dict/midi.dict" ;;
    *) dict="$here/dict/$target.dict" ;;
esac
[ -f "$dict" ] && options+=(-dict="$dict")

work="$build/fuzz-work/$target"
mkdir -p "$work/corpus"
# Library leaks that are not ours are named in the suppressions file; the
# OpenAL Soft null device never needs a sound server. The WAV loader sets
# aside as much memory as a chunk header claims (up to 4 GB for a file of a
# few bytes) before it finds the file too short: malloc answers such sizes
# with NULL here, as a machine without overcommit would, and the loader's
# refusal is what gets tested. Our own code allocates with new, which still
# reports any allocation over the limit as a failure.
export ASAN_OPTIONS="allocator_may_return_null=1:max_allocation_size_mb=256${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export ALSOFT_DRIVERS=null ALSOFT_LOGLEVEL=0
# The allocator's warning for each such refusal is left out of the output.
set +e
"$binary" "${options[@]}" -timeout=1 -rss_limit_mb=2560 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/" "$@" "$work/corpus" "$here/corpus/$target" 2>&1 |
    grep --line-buffered -v 'WARNING: AddressSanitizer failed to allocate'
exit "${PIPESTATUS[0]}"
