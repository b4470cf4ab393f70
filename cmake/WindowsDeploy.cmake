# The desktop program on Windows runs with Qt's DLLs and plugins and the
# compiler's run-time DLLs beside it: copied into the build's bin folder, so
# that the program and its tests run there (also under wine), and installed
# beside the program.
function(vr_deploy_windows_runtime)
    if(NOT WIN32 OR NOT VR_QT_WINDOWS)
        return()
    endif()
    set(bin ${PROJECT_BINARY_DIR}/bin)
    set(dlls ${VR_MINGW_RUNTIME_DLLS})
    foreach(module Core Gui Widgets PrintSupport Network Test)
        list(APPEND dlls ${VR_QT_WINDOWS}/bin/Qt6${module}.dll)
    endforeach()
    file(MAKE_DIRECTORY ${bin})
    file(COPY ${dlls} DESTINATION ${bin})
    install(FILES ${VR_MINGW_RUNTIME_DLLS} DESTINATION .)
    foreach(module Core Gui Widgets PrintSupport Network)
        install(FILES ${VR_QT_WINDOWS}/bin/Qt6${module}.dll DESTINATION .)
    endforeach()
    foreach(kind platforms styles imageformats printsupport)
        if(EXISTS ${VR_QT_WINDOWS}/plugins/${kind})
            file(COPY ${VR_QT_WINDOWS}/plugins/${kind} DESTINATION ${bin}
                 FILES_MATCHING PATTERN "*.dll")
            install(DIRECTORY ${VR_QT_WINDOWS}/plugins/${kind} DESTINATION .
                    FILES_MATCHING PATTERN "*.dll")
        endif()
    endforeach()
endfunction()
