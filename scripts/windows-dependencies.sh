#!/usr/bin/env bash
# Cross-builds libpng, OpenCV, Boost and GoogleTest for Windows into the given prefix.
# scripts/windows.sh calls this once and keeps the result.
#
# The sources are the upstream tarballs of Debian's source packages. They lack Debian's patches,
# security fixes included, so what is built here serves this check only: do not ship it.
source "$(dirname "$0")/common.sh"

prefix=${1:?usage: windows-dependencies.sh PREFIX}
toolchain=$PWD/cmake/mingw-w64.cmake
zlib=(-DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a
    -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Asks the machine's own Debian mirrors for sources, through a private copy of apt's state.
download_sources() {
    mkdir -p apt/sources apt/lists/partial apt/cache/archives/partial
    local apt=(apt-get -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/sources"
        -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
    local list parts file
    eval "$(apt-config shell list Dir::Etc::SourceList/f parts Dir::Etc::SourceParts/d)"
    for file in "$list" "$parts"/*.list "$parts"/*.sources; do
        [[ -f $file ]] || continue
        sed -E '/^deb-src/d; s/^deb(\s)/deb-src\1/; s/^Types:.*/Types: deb-src/' "$file" \
            >"apt/sources/${file##*/}"
    done
    # A third-party repository may well offer no sources; only the download has to succeed.
    "${apt[@]}" update >/dev/null 2>&1 || true
    quietly "${apt[@]}" source --download-only --tar-only "$@"
}

unpack() {
    mkdir "$1"
    tar -xf "$1"_*.orig.tar.?z -C "$1" --strip-components=1
}

# cross_build SOURCE [OPTION...]
cross_build() {
    local source=$1 build=build-${1##*/}
    shift
    echo "Building ${source##*/} for Windows"
    quietly cmake -S "$source" -B "$build" -G Ninja --toolchain "$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
    quietly cmake --build "$build" --target install
}

build_opencv() {
    local name off=()
    for name in ZLIB PNG TESTS PERF_TESTS opencv_apps JAVA; do
        off+=("-DBUILD_$name=OFF")
    done
    for name in JPEG TIFF WEBP OPENJPEG JASPER OPENEXR PROTOBUF QUIRC ADE ITT IPP OPENCL LAPACK \
        EIGEN FFMPEG GSTREAMER 1394 VTK DIRECTX; do
        off+=("-DWITH_$name=OFF")
    done
    cross_build opencv "${off[@]}" "${zlib[@]}" -DBUILD_LIST=core,imgproc,imgcodecs,calib3d \
        -DCPU_DISPATCH= -DENABLE_PRECOMPILED_HEADERS=OFF \
        -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
        -DOPENCV_CONFIG_INSTALL_PATH=lib/cmake/opencv4 -DOPENCV_SKIP_CMAKE_ROOT_CONFIG=ON
}

# boost_library NAME SOURCE...: the few files that are needed compile without Boost's build system.
boost_library() {
    local name=$1
    shift
    echo "Building Boost $name for Windows"
    mkdir "boost-$name"
    (cd "boost-$name" &&
        quietly x86_64-w64-mingw32-g++-posix -std=c++17 -O2 -DNDEBUG -I"$prefix/include" -c "$@")
    x86_64-w64-mingw32-ar rcs "$prefix/lib/libboost_$name.a" "boost-$name"/*.o
}

download_sources opencv libpng1.6 boost1.74
for package in opencv libpng1.6 boost1.74; do
    unpack "$package"
done

mkdir -p "$prefix"/{include,lib,share/cmake}
cp -rL /usr/include/boost /usr/include/nlohmann "$prefix/include"
cp -rL /usr/share/cmake/nlohmann_json "$prefix/share/cmake"
boost_library filesystem "$work"/boost1.74/libs/filesystem/src/*.cpp
boost_library locale "$work"/boost1.74/libs/locale/src/encoding/codepage.cpp
cross_build libpng1.6 "${zlib[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
cross_build /usr/src/googletest
build_opencv
