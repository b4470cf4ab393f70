# Makes the wine prefix of a cross build once, at configure time: the first
# start of wine in an empty prefix takes several seconds, and two test
# programs starting at once would both try to make it.
function(vr_prepare_wine_prefix)
    if(NOT CMAKE_CROSSCOMPILING OR NOT CMAKE_CROSSCOMPILING_EMULATOR OR NOT VR_WINEPREFIX)
        return()
    endif()
    if(EXISTS ${VR_WINEPREFIX}/system.reg)
        return()
    endif()
    message(STATUS "Making the wine prefix ${VR_WINEPREFIX}")
    execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT EXISTS ${VR_WINEPREFIX}/system.reg)
        message(FATAL_ERROR "wine could not make its prefix ${VR_WINEPREFIX} (status ${status})")
    endif()
endfunction()
