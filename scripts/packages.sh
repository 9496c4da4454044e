# Debian 12 packages for building, running and testing; sourced by scripts/run and scripts/test.
VELMAROC_PACKAGES=(
  build-essential cmake pkg-config
  freeglut3-dev libglu1-mesa-dev libopenal-dev libalut-dev libvorbis-dev zlib1g-dev
  libfluidsynth-dev timgm6mb-soundfont libgtk-3-dev libsodium-dev
  libcairo2-dev fonts-freefont-ttf
  flite  # the teacher's voice of every spoken clip of the data folder (chosen by velmaroc-voice-trial)
  flite1-dev  # the same voices as a library, for velmaroc-voice-server: one process per worker, not per clip
  # only for velmaroc-voice-trial, which picks that voice: the other candidate voices, and the
  # offline recogniser (with its US English model) that listens to them
  espeak-ng festival festvox-kallpc16k festvox-kdlpc16k festvox-us-slt-hts pocketsphinx pocketsphinx-en-us
  libpocketsphinx-dev libsphinxbase-dev  # the same recogniser as a library: velmaroc-term-measure and its test
  libx11-dev libxtst-dev libxdamage-dev libgtest-dev libgmock-dev libbenchmark-dev
  libaubio-dev  # only for the side-by-side pitch benchmark (bench/pitch-accuracy)
  xvfb xdotool x11-apps imagemagick pulseaudio pulseaudio-utils sox vorbis-tools
  clang libclang-rt-14-dev llvm-14  # fuzz targets (tests/fuzz): libFuzzer, and llvm-symbolizer for their reports
)

velmaroc_install_packages() {
  # One dpkg-query for the whole list: one per package took seconds on a busy machine.
  local missing=() p status
  local -A installed=()
  while read -r p status; do
    if [ "$status" = "install ok installed" ]; then installed[$p]=1; fi
  done < <(dpkg-query -W -f='${Package} ${Status}\n' "${VELMAROC_PACKAGES[@]}" 2>/dev/null || true)
  for p in "${VELMAROC_PACKAGES[@]}"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures a build folder as scripts/run and scripts/test both build it, so
# that the program built by one is current for the other: optimised, warnings
# as errors, and line tables as its only debug information (all that the tests'
# reports and a debugger's backtraces need; full descriptions of every variable
# took a third of the compile time).
velmaroc_configure() {
  local build_dir=$1; shift
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMAROC_WERROR=ON \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    "$@" >/dev/null
}

# Configures and builds the given targets (everything without any).
velmaroc_build() {
  local build_dir=$1; shift
  velmaroc_configure "$build_dir"
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
}
