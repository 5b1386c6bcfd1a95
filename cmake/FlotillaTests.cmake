# The GoogleTest suite under ctest, the runs of the executable that ctest checks, and the benchmarks.

if(FLOTILLA_TESTS)
  file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
  list(FILTER TEST_SOURCES EXCLUDE REGEX "/tests/fixtures/")  # data for the tests, some of it C++ text
  list(FILTER TEST_SOURCES EXCLUDE REGEX "/tests/fuzz/")  # the fuzz target has a main of its own
  # The benchmarks' raw Bullet mirror is tested too: the physics floor is only as honest as it is.
  add_executable(flotilla_tests ${TEST_SOURCES} bench/RawBulletWorld.cpp)
  # The window and sound tests drive SDL themselves (synthetic events) besides the engine's libraries.
  target_link_libraries(flotilla_tests PRIVATE flotilla_app flotilla_window flotilla_sound SDL2::SDL2
                                               GTest::gtest GTest::gmock GTest::gtest_main)
  # The physics memory tests call Bullet's allocation entry points themselves.
  target_include_directories(flotilla_tests SYSTEM PRIVATE ${BULLET_INCLUDE_DIRS})
  target_link_libraries(flotilla_tests PRIVATE ${BULLET_LIBRARIES})
  target_compile_definitions(flotilla_tests PRIVATE FLOTILLA_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
                                                   FLOTILLA_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
                                                   FLOTILLA_EXECUTABLE="$<TARGET_FILE:flotilla>"
                                                   FLOTILLA_VERSION="${PROJECT_VERSION}")
  add_dependencies(flotilla_tests flotilla)  # the command-line tests run the game itself
  include(GoogleTest)
  gtest_discover_tests(flotilla_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)

  # The window tests skip without a display; where Xvfb exists they also run once on a virtual one.
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME render_under_xvfb COMMAND ${XVFB_RUN} -a $<TARGET_FILE:flotilla_tests> --gtest_filter=GlRender*)
  endif()

  # The boundary check (scripts/test.sh runs it on the checkout) lists every include that crosses a layer
  # in a small tree of such files, and none of the includes its wrappers may make.
  add_test(NAME boundary_check_lists_each_crossing
           COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-boundaries.sh ${CMAKE_SOURCE_DIR}/tests/fixtures/boundaries)
  set_tests_properties(boundary_check_lists_each_crossing PROPERTIES
    PASS_REGULAR_EXPRESSION "app/Keys.cpp:2:.*game/combat/Gun.h:2:.*game/combat/Gun.h:3:.*engine/ui/Beep.cpp:2:.*engine/core/Clock.cpp:4:"
    FAIL_REGULAR_EXPRESSION "Window\\.cpp|gl/Mesh\\.cpp|Rigidbody|Scene\\.h|Vec3\\.h|every include keeps")

  # `cmake --install` into an empty prefix gives a game that plays from anywhere with its own assets.
  add_test(NAME installed_game_plays_from_its_prefix
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/app/installed-game.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(installed_game_plays_from_its_prefix PROPERTIES
    PASS_REGULAR_EXPRESSION "level=1 .*result=win" FAIL_REGULAR_EXPRESSION "install: " TIMEOUT 120)

  # The executable plays headless where no display answers, and in a window where one does.
  add_test(NAME flotilla_headless_without_display
           COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                   $<TARGET_FILE:flotilla> --autoplay --seed 3 --level 1 --seconds 60)
  # A window opened by mistake would play its 60 seconds and print no summary.
  set_tests_properties(flotilla_headless_without_display PROPERTIES PASS_REGULAR_EXPRESSION "level=1 .*result=win" TIMEOUT 120)
  if(XVFB_RUN)
    add_test(NAME flotilla_windowed_under_xvfb
             COMMAND ${XVFB_RUN} -a $<TARGET_FILE:flotilla> --autoplay --seed 3 --level 1 --seconds 1 --fps-log)
    # The game's own run has no built-in suppressions: SDL's D-Bus buffer (tests/lsan.supp) is not ours.
    set_tests_properties(flotilla_windowed_under_xvfb PROPERTIES PASS_REGULAR_EXPRESSION "frames=[1-9]"
                                                                 FAIL_REGULAR_EXPRESSION "result="
                                                                 ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
  endif()
endif()

if(FLOTILLA_BENCH)
  file(GLOB_RECURSE BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
  list(FILTER BENCH_SOURCES EXCLUDE REGEX "/bench/soak/")  # the soak run has a main of its own
  add_executable(flotilla_bench ${BENCH_SOURCES})
  target_link_libraries(flotilla_bench PRIVATE flotilla_app flotilla_window flotilla_sound benchmark::benchmark benchmark::benchmark_main)
  # The benchmarks step a plain Bullet world beside the game's, for the floor under the engine.
  target_include_directories(flotilla_bench SYSTEM PRIVATE ${BULLET_INCLUDE_DIRS})
  target_link_libraries(flotilla_bench PRIVATE ${BULLET_LIBRARIES})
  target_compile_definitions(flotilla_bench PRIVATE FLOTILLA_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
endif()
