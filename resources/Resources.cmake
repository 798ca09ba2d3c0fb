# The program's own files: the help file (compiled from the help sources), the readme and the
# licence lie beside the executable, in the build tree as in an installation, because the program
# looks for them in its own folder. Included from app/CMakeLists.txt, after the zevira target.

set(ZEVIRA_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
if(CMAKE_RUNTIME_OUTPUT_DIRECTORY)
    set(ZEVIRA_PROGRAM_FOLDER ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
else()
    set(ZEVIRA_PROGRAM_FOLDER ${CMAKE_CURRENT_BINARY_DIR})
endif()

find_program(ZEVIRA_QHELPGENERATOR qhelpgenerator
    HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
    PATHS /usr/lib/qt6/libexec
    REQUIRED)

file(GLOB_RECURSE ZEVIRA_HELP_SOURCES CONFIGURE_DEPENDS ${ZEVIRA_RESOURCES}/help/*)
set(ZEVIRA_HELP_FILE ${ZEVIRA_PROGRAM_FOLDER}/ZEVIRA.qch)
add_custom_command(OUTPUT ${ZEVIRA_HELP_FILE}
    COMMAND ${ZEVIRA_QHELPGENERATOR} ${ZEVIRA_RESOURCES}/help/ZEVIRA.qhp -o ${ZEVIRA_HELP_FILE}
    DEPENDS ${ZEVIRA_HELP_SOURCES}
    COMMENT "Compiling the help file ZEVIRA.qch"
    VERBATIM)

set(ZEVIRA_TEXT_FILES)
foreach(text Readme.Txt License.Txt)
    add_custom_command(OUTPUT ${ZEVIRA_PROGRAM_FOLDER}/${text}
        COMMAND ${CMAKE_COMMAND} -E copy ${ZEVIRA_RESOURCES}/${text} ${ZEVIRA_PROGRAM_FOLDER}/${text}
        DEPENDS ${ZEVIRA_RESOURCES}/${text}
        VERBATIM)
    list(APPEND ZEVIRA_TEXT_FILES ${ZEVIRA_PROGRAM_FOLDER}/${text})
endforeach()

# Tests read the help file's place from this target's ZEVIRA_HELP_FILE property.
add_custom_target(zevira_files ALL DEPENDS ${ZEVIRA_HELP_FILE} ${ZEVIRA_TEXT_FILES})
set_target_properties(zevira_files PROPERTIES ZEVIRA_HELP_FILE ${ZEVIRA_HELP_FILE})
add_dependencies(zevira zevira_files)

# Installation: the program's folder is <prefix>/lib/zevira, started through <prefix>/bin/zevira
# (a symbolic link; the program resolves it to find its folder), with a desktop entry and an icon.
# The link and the desktop entry are made when installing, for the prefix given then (which
# `cmake --install --prefix` may change), and both are listed in install_manifest.txt so that
# whoever removes the installation by its manifest removes them too.
set(ZEVIRA_INSTALL_FOLDER lib/zevira)
install(TARGETS zevira RUNTIME DESTINATION ${ZEVIRA_INSTALL_FOLDER} BUNDLE DESTINATION .)
install(FILES ${ZEVIRA_HELP_FILE} ${ZEVIRA_TEXT_FILES} DESTINATION ${ZEVIRA_INSTALL_FOLDER})
install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/zevira\")
    message(STATUS \"Installing: \${link}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK ../${ZEVIRA_INSTALL_FOLDER}/zevira \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")
")
# The desktop starts the program by its absolute path: the prefix's bin folder need not be on
# the PATH. The path is quoted and escaped as desktop entries require when it holds a space or
# another reserved character.
install(CODE "
    set(exec \"\${CMAKE_INSTALL_PREFIX}/bin/zevira\")
    if(exec MATCHES \"[] \\t\\n\\\"'\\\\\\\\><~|&;\$*?#()`[]\")
        string(REPLACE \"\\\\\\\\\" \"\\\\\\\\\\\\\\\\\" exec \"\${exec}\")
        string(REPLACE \"\\\"\" \"\\\\\\\\\\\"\" exec \"\${exec}\")
        string(REPLACE \"`\" \"\\\\\\\\`\" exec \"\${exec}\")
        string(REPLACE \"\$\" \"\\\\\\\\\$\" exec \"\${exec}\")
        set(exec \"\\\"\${exec}\\\"\")
    endif()
    string(REPLACE \"%\" \"%%\" exec \"\${exec}\")
    set(ZEVIRA_EXEC \"\${exec}\")
    configure_file(\"${ZEVIRA_RESOURCES}/zevira.desktop.in\"
                   \"${CMAKE_CURRENT_BINARY_DIR}/install/zevira.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
         FILES \"${CMAKE_CURRENT_BINARY_DIR}/install/zevira.desktop\")
")
install(FILES ${ZEVIRA_RESOURCES}/zevira.svg DESTINATION share/icons/hicolor/scalable/apps)
