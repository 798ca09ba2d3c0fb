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

# The help is compiled from a copy of its sources in the build tree, into which make_help_pages
# writes what comes from the table of distributions: the chooser's list, each distribution's
# parameters and support, and the contents, index and files of the distribution pages.
add_executable(make_help_pages ${ZEVIRA_RESOURCES}/helpgen/MakeHelpPages.cpp)
target_link_libraries(make_help_pages PRIVATE vkm_calc)
set_target_properties(make_help_pages PROPERTIES AUTOMOC OFF)
zevira_warnings(make_help_pages)

file(GLOB_RECURSE ZEVIRA_HELP_SOURCES CONFIGURE_DEPENDS ${ZEVIRA_RESOURCES}/help/*)
set(ZEVIRA_HELP_FILE ${ZEVIRA_PROGRAM_FOLDER}/ZEVIRA.qch)
set(ZEVIRA_HELP_BUILD ${CMAKE_CURRENT_BINARY_DIR}/help)
add_custom_command(OUTPUT ${ZEVIRA_HELP_FILE}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZEVIRA_HELP_BUILD}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZEVIRA_RESOURCES}/help ${ZEVIRA_HELP_BUILD}
    COMMAND make_help_pages ${ZEVIRA_HELP_BUILD}
    COMMAND ${ZEVIRA_QHELPGENERATOR} ${ZEVIRA_HELP_BUILD}/ZEVIRA.qhp -o ${ZEVIRA_HELP_FILE}
    DEPENDS ${ZEVIRA_HELP_SOURCES} make_help_pages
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

# The desktop's files: the icon drawn at the sizes the icon theme keeps, and the manual page.
set(ZEVIRA_ICON_SIZES 16 32 48 64 128 256)
set(ZEVIRA_DESKTOP_FILES)
if(UNIX AND NOT APPLE)
    find_program(ZEVIRA_RSVG_CONVERT rsvg-convert REQUIRED)
    find_program(ZEVIRA_GZIP gzip REQUIRED)
    foreach(size ${ZEVIRA_ICON_SIZES})
        set(icon ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/zevira.png)
        add_custom_command(OUTPUT ${icon}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
            COMMAND ${ZEVIRA_RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio
                    --output ${icon} ${ZEVIRA_RESOURCES}/zevira.svg
            DEPENDS ${ZEVIRA_RESOURCES}/zevira.svg
            COMMENT "Drawing the ${size} px icon"
            VERBATIM)
        list(APPEND ZEVIRA_DESKTOP_FILES ${icon})
    endforeach()
    # The manual page carries the program's version, and is installed compressed as Debian's
    # manual pages are (without a time stamp, so that every build gives the same file).
    configure_file(${ZEVIRA_RESOURCES}/zevira.1 ${CMAKE_CURRENT_BINARY_DIR}/man/zevira.1 @ONLY)
    set(ZEVIRA_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/man/zevira.1.gz)
    add_custom_command(OUTPUT ${ZEVIRA_MAN_PAGE}
        COMMAND ${ZEVIRA_GZIP} -9nkf ${CMAKE_CURRENT_BINARY_DIR}/man/zevira.1
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/man/zevira.1
        VERBATIM)
    list(APPEND ZEVIRA_DESKTOP_FILES ${ZEVIRA_MAN_PAGE})
    # The copyright file in Debian's machine-readable form, around the licence agreement, dated
    # with the year of the latest release in the changelog.
    file(STRINGS ${ZEVIRA_RESOURCES}/debian/changelog signed REGEX "^ -- .*[0-9][0-9][0-9][0-9] " LIMIT_COUNT 1)
    string(REGEX REPLACE ".* ([0-9][0-9][0-9][0-9]) .*" "\\1" year "${signed}")
    file(READ ${ZEVIRA_RESOURCES}/License.Txt licence)
    string(REGEX REPLACE "\n+$" "" licence "${licence}")
    string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
    string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
    string(REPLACE "\n" "\n " licence "${licence}")
    set(ZEVIRA_COPYRIGHT ${CMAKE_CURRENT_BINARY_DIR}/doc/copyright)
    file(WRITE ${ZEVIRA_COPYRIGHT}
         "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
         "Upstream-Name: zevira\n"
         "Upstream-Contact: VKM Consultancy <info@vkm-consultancy.example>\n\n"
         "Files: *\n"
         "Copyright: ${year} VKM Consultancy\n"
         "License: VKM-freeware\n"
         " ${licence}\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZEVIRA_RESOURCES}/License.Txt
                                                                   ${ZEVIRA_RESOURCES}/debian/changelog)
    set(ZEVIRA_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz)
    add_custom_command(OUTPUT ${ZEVIRA_CHANGELOG}
        COMMAND ${CMAKE_COMMAND} -E copy ${ZEVIRA_RESOURCES}/debian/changelog
                ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog
        COMMAND ${ZEVIRA_GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog
        DEPENDS ${ZEVIRA_RESOURCES}/debian/changelog
        VERBATIM)
    list(APPEND ZEVIRA_DESKTOP_FILES ${ZEVIRA_CHANGELOG})
endif()

# Tests read the help file's place from this target's ZEVIRA_HELP_FILE property.
add_custom_target(zevira_files ALL DEPENDS ${ZEVIRA_HELP_FILE} ${ZEVIRA_TEXT_FILES}
                                           ${ZEVIRA_DESKTOP_FILES})
set_target_properties(zevira_files PROPERTIES ZEVIRA_HELP_FILE ${ZEVIRA_HELP_FILE})
add_dependencies(zevira zevira_files)

# Installation: the program's folder is <prefix>/lib/zevira, started through <prefix>/bin/zevira
# (a symbolic link; the program resolves it to find its folder), with a desktop entry and an icon.
# The link and the desktop entry are made when installing, for the prefix given then (which
# `cmake --install --prefix` may change), and both are listed in install_manifest.txt so that
# whoever removes the installation by its manifest removes them too.
set(ZEVIRA_INSTALL_FOLDER lib/zevira)
set(ZEVIRA_METAINFO_ID example.vkm_consultancy.zevira)
# The folders the installation writes into, deepest first. Those that did not exist before are
# listed in install_folders.txt beside the manifest, so that removing the installation can take
# away the folders it made, and only those.
set(ZEVIRA_INSTALL_FOLDERS ${ZEVIRA_INSTALL_FOLDER} bin share/applications share/metainfo
                           share/man/man1 share/doc/zevira share/icons/hicolor/scalable/apps)
foreach(size ${ZEVIRA_ICON_SIZES})
    list(APPEND ZEVIRA_INSTALL_FOLDERS share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(CODE "
    if(\"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\" MATCHES \"/_CPack_Packages/\")
        set(manifest \"${PROJECT_BINARY_DIR}/install_manifest.txt\")
        if(EXISTS \"\${manifest}\")
            file(RENAME \"\${manifest}\" \"${PROJECT_BINARY_DIR}/install_manifest.cpack-kept\")
        endif()
    endif()
    set(ZEVIRA_NEW_FOLDERS)
    foreach(folder ${ZEVIRA_INSTALL_FOLDERS})
        set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${folder}\")
        while(NOT EXISTS \"\${path}\")
            list(APPEND ZEVIRA_NEW_FOLDERS \"\${path}\")
            get_filename_component(path \"\${path}\" DIRECTORY)
        endwhile()
    endforeach()
")
install(TARGETS zevira RUNTIME DESTINATION ${ZEVIRA_INSTALL_FOLDER} BUNDLE DESTINATION .)
# The command line's answers (calc/), beside the program.
install(TARGETS zevira-calc RUNTIME DESTINATION ${ZEVIRA_INSTALL_FOLDER})
install(FILES ${ZEVIRA_HELP_FILE} ${ZEVIRA_TEXT_FILES} DESTINATION ${ZEVIRA_INSTALL_FOLDER})
install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/zevira\")
    message(STATUS \"Installing: \${link}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK ../${ZEVIRA_INSTALL_FOLDER}/zevira \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/bin/zevira\")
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

if(UNIX AND NOT APPLE)
    foreach(size ${ZEVIRA_ICON_SIZES})
        install(FILES ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/zevira.png
                DESTINATION share/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES ${ZEVIRA_MAN_PAGE} DESTINATION share/man/man1)
    # Where Debian looks for them: the licence as the copyright file, and the changes.
    install(FILES ${ZEVIRA_COPYRIGHT} DESTINATION share/doc/zevira)
    install(FILES ${ZEVIRA_CHANGELOG} DESTINATION share/doc/zevira)
    install(FILES ${ZEVIRA_RESOURCES}/zevira.metainfo.xml DESTINATION share/metainfo
            RENAME ${ZEVIRA_METAINFO_ID}.metainfo.xml)
endif()
# Last: the folders this installation made, deepest first, with those an earlier installation
# made that are still there. A staged installation (DESTDIR, as CPack's) leaves the list alone.
install(CODE "
    if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
        set(list \"${PROJECT_BINARY_DIR}/install_folders.txt\")
        set(earlier)
        if(EXISTS \"\${list}\")
            file(STRINGS \"\${list}\" earlier)
        endif()
        foreach(folder \${earlier})
            if(IS_DIRECTORY \"\${folder}\")
                list(APPEND ZEVIRA_NEW_FOLDERS \"\${folder}\")
            endif()
        endforeach()
        list(REMOVE_DUPLICATES ZEVIRA_NEW_FOLDERS)
        # Deepest first: a folder goes before the folder that holds it.
        list(SORT ZEVIRA_NEW_FOLDERS ORDER DESCENDING)
        list(JOIN ZEVIRA_NEW_FOLDERS \"\\n\" text)
        if(text)
            string(APPEND text \"\\n\")
        endif()
        file(WRITE \"\${list}\" \"\${text}\")
    endif()
")
