# The browser build, configured by emcmake (scripts/web.sh does it all): the game as build-web/flotilla.html
# with its .js, .wasm and .data files. scripts/web.sh builds the libraries that Debian ships only as native
# code (Bullet, FreeType, SQLite) and names their prefixes in CMAKE_FIND_ROOT_PATH. The header-only
# libraries are the host's, reached through a folder of links: adding /usr/include itself would bring the
# host's C library headers in. Window, WebGL 2, touch and the frame loop come from Emscripten's html5 API,
# sound from its OpenAL on Web Audio. No tests or benchmarks are built here.

find_path(WEB_BULLET_INCLUDE btBulletDynamicsCommon.h PATH_SUFFIXES include REQUIRED)
foreach(lib BulletDynamics BulletCollision LinearMath)
  find_library(WEB_${lib} ${lib} REQUIRED)
  list(APPEND BULLET_LIBRARIES ${WEB_${lib}})
endforeach()
set(BULLET_INCLUDE_DIRS ${WEB_BULLET_INCLUDE})

find_path(WEB_FREETYPE_INCLUDE ft2build.h PATH_SUFFIXES freetype2 REQUIRED)
find_library(WEB_FREETYPE freetype REQUIRED)
add_library(PkgConfig::FREETYPE INTERFACE IMPORTED)
target_include_directories(PkgConfig::FREETYPE SYSTEM INTERFACE ${WEB_FREETYPE_INCLUDE})
target_link_libraries(PkgConfig::FREETYPE INTERFACE ${WEB_FREETYPE})

find_path(WEB_SQLITE_INCLUDE sqlite3.h PATH_SUFFIXES include REQUIRED)
find_library(WEB_SQLITE sqlite3 REQUIRED)
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 SYSTEM INTERFACE ${WEB_SQLITE_INCLUDE})
target_link_libraries(SQLite::SQLite3 INTERFACE ${WEB_SQLITE})

add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
target_link_libraries(PkgConfig::OPENAL INTERFACE openal)

set(WEB_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
foreach(dir glm nlohmann spdlog fmt stb CLI tweeny tiny_gltf.h)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps.sh")
  endif()
  file(MAKE_DIRECTORY "${WEB_HOST_HEADERS}")
  file(CREATE_LINK "/usr/include/${dir}" "${WEB_HOST_HEADERS}/${dir}" SYMBOLIC)
endforeach()
set(TWEENY_INCLUDE_DIR "${WEB_HOST_HEADERS}")
set(TINYGLTF_INCLUDE_DIR "${WEB_HOST_HEADERS}")
add_library(WebHostHeaders INTERFACE)
target_include_directories(WebHostHeaders SYSTEM INTERFACE "${WEB_HOST_HEADERS}")
foreach(target glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${target} ALIAS WebHostHeaders)
endforeach()
# Debian's spdlog expects an external fmt, which exists here only as headers.
add_library(spdlog::spdlog INTERFACE IMPORTED)
target_link_libraries(spdlog::spdlog INTERFACE WebHostHeaders)
target_compile_definitions(spdlog::spdlog INTERFACE FMT_HEADER_ONLY)

set(FLOTILLA_WEB_ASSETS "/assets")  # where the page finds the assets: the data file's folder

# -O2 rather than CMake's -O3: much the same code for less compile and link time on small CI machines.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")

# C++ exceptions are off by default in Emscripten; load errors are exceptions here.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Emscripten's libc++ 13 has coroutines only as <experimental/coroutine>: web/include maps them into std.
include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/web/include")
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The engine's sources that need the desktop's SDL or libsndfile; Browser*.cpp stand in for them.
macro(flotilla_web_engine_sources)
  list(FILTER ENGINE_SOURCES EXCLUDE REGEX "/engine/(platform/(Window|SdlHapticDevice)|audio/SoundFile)\\.cpp$")
endmacro()

# The page: flotilla.html from our shell page, the assets packed in flotilla.data.
function(flotilla_web_page)
  # The heaviest headers, precompiled once per library: Emscripten's compiler spends most of its time on
  # them. (The desktop builds go without, so a missing include still shows there.)
  # Without its build time inside, the same header builds the same file, which ccache can then match.
  foreach(target flotilla_engine flotilla_window flotilla_game flotilla_app)
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
    target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp> <fmt/format.h> <glm/glm.hpp>
                              <glm/gtc/quaternion.hpp> <functional> <memory> <string> <unordered_map> <vector>)
  endforeach()
  add_executable(flotilla app/BrowserMain.cpp app/BrowserRun.cpp app/RealTimeMatch.cpp)
  target_link_libraries(flotilla PRIVATE flotilla_app flotilla_window flotilla_sound)
  target_compile_definitions(flotilla PRIVATE FLOTILLA_WEB_ASSETS="${FLOTILLA_WEB_ASSETS}")
  set_target_properties(flotilla PROPERTIES SUFFIX ".html")
  set(page "${CMAKE_SOURCE_DIR}/web")
  target_link_options(flotilla PRIVATE
    "--shell-file=${page}/shell.html" "--pre-js=${page}/pre.js"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets@${FLOTILLA_WEB_ASSETS}"
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0
    -sEXPORTED_FUNCTIONS=_main,_flotilla_state -sEXPORTED_RUNTIME_METHODS=UTF8ToString -lidbfs.js)
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set_property(TARGET flotilla APPEND PROPERTY LINK_DEPENDS "${page}/shell.html" "${page}/pre.js" ${assets})
endfunction()
