#!/usr/bin/env bash
# Builds the libFuzzer targets (tools/fuzz/fuzz_*.cpp) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build/fuzz/, installing clang and its runtime libraries with
# apt-get when they are missing, and copies each target's checked-in seeds to
# build/fuzz/corpus/<name>, where libFuzzer may add to them. (`make test` replays the seeds of
# every target without libFuzzer.) Run one with, e.g.:
#   build/fuzz/tools/fuzz/fuzz_server_stream -max_total_time=300 build/fuzz/corpus/server_stream
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian's clang 14 and its runtime (libFuzzer and the sanitizers live in libclang-rt-14-dev).
if ! command -v clang++ >/dev/null \
    || ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    echo "Installing clang and libclang-rt-14-dev"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        clang libclang-rt-14-dev
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCORVANE_SANITIZE=ON -DCORVANE_FUZZ=ON \
    -DCORVANE_TESTS=OFF -DCORVANE_BENCH=OFF "${launcher[@]}"

targets=()
for source in tools/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
cmake --build build/fuzz -j "${JOBS:-3}" --target "${targets[@]}"

for target in "${targets[@]}"; do
    name=${target#fuzz_}
    mkdir -p "build/fuzz/corpus/$name"
    cp -n tools/fuzz/corpus/"$name"/* "build/fuzz/corpus/$name/"
    echo "built build/fuzz/tools/fuzz/$target"
done
