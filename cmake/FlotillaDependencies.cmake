# The Debian packages the build uses (scripts/install-deps.sh installs them), found once here.
# Backends are found only for the parts that are built, so a headless-only build needs no window,
# GL or sound library, and a build without tests needs neither GoogleTest nor Google Benchmark.

find_package(glm REQUIRED)
find_package(Bullet REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(PkgConfig REQUIRED)
# tweeny (libtweeny-dev) is header-only and ships no CMake or pkg-config file.
find_path(TWEENY_INCLUDE_DIR tweeny/easing.h REQUIRED)
# tinygltf (libtinygltf-dev) is compiled into the engine from its header (engine/assets/GltfMeshLoader.cpp),
# with nlohmann/json as its parser, so the same code builds wherever the engine does.
find_path(TINYGLTF_INCLUDE_DIR tiny_gltf.h REQUIRED)
# libsndfile decodes sounds in every build: a clip's length is that of its decoded sound file.
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)

if(FLOTILLA_WINDOW)
  find_package(SDL2 REQUIRED)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
  pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
endif()

if(FLOTILLA_TESTS)
  find_package(GTest REQUIRED)
endif()
if(FLOTILLA_BENCH)
  find_package(benchmark REQUIRED)
endif()
