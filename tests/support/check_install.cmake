# Installs the build into a fresh prefix (with a space in its path) and checks what a desktop
# needs of the installation: the symbolic link, the desktop entry, the icons, the manual page and
# the metainfo are listed in the install manifest, the entry starts the program by its absolute
# path (correctly quoted), names one main category, and passes desktop-file-validate; the
# installed tree passes appstreamcli validate-tree; and removing the installation as the README
# says (the files of the manifest, then the folders of install_folders.txt) leaves nothing behind.
# Run as: cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> -P check_install.cmake
cmake_minimum_required(VERSION 3.21)

set(prefix "${WORK_DIR}/installed prefix")
set(manifest "${BUILD_DIR}/install_manifest.txt")
set(folders "${BUILD_DIR}/install_folders.txt")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# The lists of an earlier real installation are put back afterwards.
foreach(kept "${manifest}" "${folders}")
    get_filename_component(name "${kept}" NAME)
    if(EXISTS "${kept}")
        file(RENAME "${kept}" "${WORK_DIR}/${name}.saved")
    endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_QUIET)
set(listed "")
set(made "")
if(EXISTS "${manifest}")
    file(STRINGS "${manifest}" listed)
    file(REMOVE "${manifest}")
endif()
if(EXISTS "${folders}")
    file(STRINGS "${folders}" made)
    file(REMOVE "${folders}")
endif()
foreach(kept "${manifest}" "${folders}")
    get_filename_component(name "${kept}" NAME)
    if(EXISTS "${WORK_DIR}/${name}.saved")
        file(RENAME "${WORK_DIR}/${name}.saved" "${kept}")
    endif()
endforeach()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(link "${prefix}/bin/zevira")
set(entry "${prefix}/share/applications/zevira.desktop")
set(expected "${link}" "${entry}" "${prefix}/lib/zevira/zevira" "${prefix}/lib/zevira/ZEVIRA.qch"
    "${prefix}/share/man/man1/zevira.1.gz"
    "${prefix}/share/metainfo/example.vkm_consultancy.zevira.metainfo.xml"
    "${prefix}/share/icons/hicolor/scalable/apps/zevira.svg")
foreach(size 16 32 48 64 128 256)
    list(APPEND expected "${prefix}/share/icons/hicolor/${size}x${size}/apps/zevira.png")
endforeach()
foreach(installed ${expected})
    if(NOT installed IN_LIST listed)
        message(FATAL_ERROR "not in the install manifest: ${installed}")
    endif()
endforeach()
if(NOT IS_SYMLINK "${link}")
    message(FATAL_ERROR "not a symbolic link: ${link}")
endif()
get_filename_component(target "${link}" REALPATH)
get_filename_component(program "${prefix}/lib/zevira/zevira" REALPATH)
if(NOT target STREQUAL program)
    message(FATAL_ERROR "${link} leads to ${target}, not to ${program}")
endif()

file(STRINGS "${entry}" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=\"${link}\"")
    message(FATAL_ERROR "the desktop entry does not start the installed program: ${exec}")
endif()
file(STRINGS "${entry}" categories REGEX "^Categories=")
# file(STRINGS) keeps the semicolons escaped: the categories are taken apart at commas instead.
string(REGEX REPLACE "^Categories=" "," categories "${categories}")
string(REPLACE "\\;" "," categories "${categories}")
set(main 0)
foreach(category AudioVideo Audio Video Development Education Game Graphics Network Office
                 Science Settings System Utility)
    if("${categories}," MATCHES ",${category},")
        math(EXPR main "${main} + 1")
    endif()
endforeach()
if(NOT main EQUAL 1)
    message(FATAL_ERROR "the desktop entry needs one main category, it has ${main}: ${categories}")
endif()

# The icons are drawn at the size their folder names.
foreach(size 16 32 48 64 128 256)
    file(READ "${prefix}/share/icons/hicolor/${size}x${size}/apps/zevira.png" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 16 dimensions)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${dimensions}" 0 8 width)
    string(SUBSTRING "${dimensions}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "the ${size} px icon is a ${width} x ${height} picture (${signature})")
    endif()
endforeach()

find_program(validate desktop-file-validate REQUIRED)
execute_process(COMMAND "${validate}" "${entry}" RESULT_VARIABLE valid
                OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0 OR report MATCHES "error|warning")
    message(FATAL_ERROR "desktop-file-validate: ${report}")
endif()
# The metainfo, the desktop entry it launches and the icon it names, as installed together.
find_program(appstreamcli appstreamcli REQUIRED)
execute_process(COMMAND "${appstreamcli}" validate-tree --no-net "${prefix}"
                RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree: ${report}")
endif()

# Removing the installation as the README says leaves nothing, the prefix's own folder included
# (the installation made it).
foreach(file ${listed})
    file(REMOVE "${file}")
endforeach()
foreach(folder ${made})
    file(GLOB left "${folder}/*")
    if(left)
        message(FATAL_ERROR "files left in ${folder} after removing the manifest's: ${left}")
    endif()
    execute_process(COMMAND rmdir "${folder}" RESULT_VARIABLE gone)
    if(NOT gone EQUAL 0)
        message(FATAL_ERROR "cannot remove ${folder}")
    endif()
endforeach()
if(EXISTS "${prefix}")
    file(GLOB_RECURSE left LIST_DIRECTORIES true "${prefix}/*")
    message(FATAL_ERROR "left behind after removing the installation: ${prefix} ${left}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
