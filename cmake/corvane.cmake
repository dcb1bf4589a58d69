# Helpers that give every subsystem the same shape:
#   src/<name>/*.cpp     -> corvane_<name>     plain C++, never links Qt
#   src/<name>/ui/*.cpp  -> corvane_<name>_ui  widgets, links Qt and the core
# Sources are globbed so adding a file needs no edit here.

function(corvane_library target dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# corvane_subsystem(<name> DEPS <core targets> UI_DEPS <ui targets>)
function(corvane_subsystem name)
    cmake_parse_arguments(ARG "" "" "DEPS;UI_DEPS" ${ARGN})
    corvane_library(corvane_${name} ${CMAKE_CURRENT_SOURCE_DIR} DEPS ${ARG_DEPS})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/ui)
        corvane_library(corvane_${name}_ui ${CMAKE_CURRENT_SOURCE_DIR}/ui
            DEPS corvane_${name} corvane_platform ${ARG_UI_DEPS})
    endif()
endfunction()

# corvane_tests(<name> LIBS <targets> [UI] [SMALL_SCREEN <gtest filter>]): one test program from
# tests/<name>/*_test.cpp. UI test programs run under the offscreen platform so they need no
# display; the tests SMALL_SCREEN names run only on an 800 x 600 offscreen screen (the platform's
# own is 800 x 800).
function(corvane_tests name)
    cmake_parse_arguments(ARG "UI" "SMALL_SCREEN" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
    if(ARG_UI)
        target_link_libraries(${name}_tests PRIVATE Qt6::Test corvane_test_qt_main)
        # Only core tests hunt leaks: the widget tests' main turns leak detection off.
        set(env "QT_QPA_PLATFORM=offscreen")
    else()
        target_link_libraries(${name}_tests PRIVATE GTest::gtest_main)
        set(env "")
    endif()
    target_compile_definitions(${name}_tests PRIVATE
        CORVANE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
        CORVANE_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
    set(others "")
    if(ARG_SMALL_SCREEN)
        set(screen "${PROJECT_SOURCE_DIR}/tests/support/screen_800x600.json")
        gtest_discover_tests(${name}_tests
            TEST_FILTER "${ARG_SMALL_SCREEN}"
            TEST_SUFFIX ".on_an_800x600_screen"
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${screen}"
            DISCOVERY_TIMEOUT 60
            DISCOVERY_MODE PRE_TEST)
        set(others TEST_FILTER "-${ARG_SMALL_SCREEN}")
    endif()
    gtest_discover_tests(${name}_tests ${others}
        PROPERTIES ENVIRONMENT "${env}"
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE PRE_TEST)
endfunction()
