# The desktop program's tests (Qt Test), included by tests/CMakeLists.txt.
# Gui: its platform plugins, for the offscreen one of a static Qt.
find_package(Qt6 REQUIRED COMPONENTS Gui Test)
# The sanitizers make the long printouts several times slower.
set(VR_GUI_TEST_TIMEOUT 120)
if(VR_SANITIZE)
    set(VR_GUI_TEST_TIMEOUT 400)
endif()

set(VR_UNDER_WINE OFF)
if(WIN32 AND CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
    set(VR_UNDER_WINE ON)
    # The offscreen platform of Qt for Windows reads its fonts from one
    # folder, and wine has none of Windows' own: DejaVu's faces and the
    # metric-compatible Liberation faces, which also stand in for Windows'
    # fonts in the prefix for the programs the tests start (Windows'
    # platform).
    set(VR_TEST_FONTS ${CMAKE_CURRENT_BINARY_DIR}/fonts)
    file(MAKE_DIRECTORY ${VR_TEST_FONTS})
    file(GLOB VR_FONT_FILES /usr/share/fonts/truetype/dejavu/*.ttf
         /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/liberation/*.ttf)
    foreach(font ${VR_FONT_FILES})
        get_filename_component(font_name ${font} NAME)
        file(CREATE_LINK ${font} ${VR_TEST_FONTS}/${font_name} SYMBOLIC)
    endforeach()
    # Once for the prefix: each start of wine takes a moment.
    set(replaced ${VR_WINEPREFIX}/vr-font-replacements)
    if(NOT EXISTS ${replaced})
        foreach(pair "Courier New:Liberation Mono" "Arial:Liberation Sans"
                "Times New Roman:Liberation Serif" "Segoe UI:DejaVu Sans" "Tahoma:DejaVu Sans"
                "MS Shell Dlg:DejaVu Sans" "MS Shell Dlg 2:DejaVu Sans")
            string(REPLACE ":" ";" pair "${pair}")
            list(GET pair 0 face)
            list(GET pair 1 replacement)
            execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} reg add
                                    "HKCU\\Software\\Wine\\Fonts\\Replacements" /v ${face}
                                    /d ${replacement} /f
                            RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
            if(NOT status EQUAL 0)
                message(FATAL_ERROR "wine could not set the font replacement for ${face}")
            endif()
        endforeach()
        file(TOUCH ${replaced})
    endif()
endif()

# vr_gui_test_environment(test variables...): the environment of a GUI test.
# Wine hands Qt's variables to a Windows program only under names that start
# with WINE (WINEQT_SCALE_FACTOR arrives as QT_SCALE_FACTOR); Qt Test writes
# to the console there only when told to.
function(vr_gui_test_environment test)
    set(environment XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}/runtime)
    foreach(variable ${ARGN})
        if(VR_UNDER_WINE)
            string(REGEX REPLACE "^QT_" "WINEQT_" variable "${variable}")
        endif()
        list(APPEND environment "${variable}")
    endforeach()
    if(VR_UNDER_WINE)
        list(APPEND environment WINEQT_QPA_FONTDIR=Z:${VR_TEST_FONTS} WINEQT_FORCE_STDERR_LOGGING=1)
    endif()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# vr_add_gui_test(name sources...): Qt Test on the offscreen platform,
# with the user's own settings out of reach.
function(vr_add_gui_test name)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE vr_gui Qt6::Test)
    get_target_property(qt_type Qt6::Core TYPE)
    if(WIN32 AND qt_type STREQUAL STATIC_LIBRARY)
        # A static Qt for Windows links only the Windows platform by itself.
        qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE
        VR_SAMPLES_DIR="${PROJECT_SOURCE_DIR}/samples"
        VR_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS gui TIMEOUT ${VR_GUI_TEST_TIMEOUT})
    vr_gui_test_environment(${name} QT_QPA_PLATFORM=offscreen)
endfunction()

# vr_add_gui_test_scales(name): the test again at scale factors 2 and 1.5.
function(vr_add_gui_test_scales name)
    foreach(scale 2 1.5)
        add_test(NAME ${name}_x${scale} COMMAND ${name})
        set_tests_properties(${name}_x${scale} PROPERTIES LABELS gui TIMEOUT 120)
        vr_gui_test_environment(${name}_x${scale} QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=${scale})
    endforeach()
endfunction()

file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/runtime)
vr_add_gui_test(gui_main_window_tests gui/main_window_test.cpp gui/gui_fixture.cpp)
vr_add_gui_test(gui_document_flow_tests gui/document_flow_test.cpp gui/gui_fixture.cpp)
vr_add_gui_test(gui_typing_tests gui/typing_test.cpp gui/gui_fixture.cpp)
vr_add_gui_test(gui_settings_store_tests gui/shell/settings_store_test.cpp)
vr_add_gui_test(gui_deferred_icons_tests gui/shell/deferred_icons_style_test.cpp)
vr_add_gui_test_scales(gui_deferred_icons_tests)
# A scroll bar painted in bands looks as Qt's own at whole and fractional scales.
vr_add_gui_test(gui_scroll_bar_tests gui/scroll_bar_test.cpp)
vr_add_gui_test_scales(gui_scroll_bar_tests)
vr_add_gui_test(gui_output_window_tests gui/output_windows_test.cpp gui/gui_fixture.cpp)
# The windows' exports are compared with what the command line writes.
target_compile_definitions(gui_output_window_tests PRIVATE
    VR_CLI_PATH="$<TARGET_FILE:vavorazer-cli>" VR_GUI_PATH="$<TARGET_FILE:vavorazer>")
add_dependencies(gui_output_window_tests vavorazer-cli vavorazer)
# Printing: the PDFs of the program's batch and of its windows, read back.
vr_add_gui_test(gui_printing_tests gui/printing_test.cpp gui/gui_fixture.cpp)
target_compile_definitions(gui_printing_tests PRIVATE VR_GUI_PATH="$<TARGET_FILE:vavorazer>")
add_dependencies(gui_printing_tests vavorazer)
# The windows' places on an 800 x 600 screen.
vr_add_gui_test(gui_small_screen_tests gui/small_screen_test.cpp gui/gui_fixture.cpp)
vr_gui_test_environment(gui_small_screen_tests
    QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/gui/small_screen.json)
