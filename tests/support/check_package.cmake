# Builds the Debian package into a scratch folder and checks it as a user of it would meet it:
# lintian finds no error and no warning; the package's version is the program's, and so is its
# changelog's; the desktop entry's Exec line starts a program that the package holds (run here
# with --version); the unpacked tree passes appstreamcli validate-tree and desktop-file-validate;
# no folder of the package is empty; and the build's install_manifest.txt, the list of a real
# installation, is left as it was. Nothing is installed on the machine.
# Run as: cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> -DVERSION=<version> -P check_package.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# The manifest of a real installation survives the package's staging installation: a stand-in
# is put in its place for the run (and the real one, if any, put back afterwards).
set(manifest "${BUILD_DIR}/install_manifest.txt")
if(EXISTS "${manifest}")
    file(RENAME "${manifest}" "${WORK_DIR}/install_manifest.saved")
endif()
set(standin "/usr/local/lib/zevira/zevira\n")
file(WRITE "${manifest}" "${standin}")
execute_process(COMMAND cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}/out"
                RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
set(after "")
if(EXISTS "${manifest}")
    file(READ "${manifest}" after)
endif()
file(REMOVE "${manifest}" "${BUILD_DIR}/install_manifest.cpack-kept")
if(EXISTS "${WORK_DIR}/install_manifest.saved")
    file(RENAME "${WORK_DIR}/install_manifest.saved" "${manifest}")
endif()
if(NOT after STREQUAL standin)
    message(FATAL_ERROR "building the package changed install_manifest.txt:\n${after}")
endif()
file(GLOB package "${WORK_DIR}/out/zevira_*.deb")
if(NOT result EQUAL 0 OR NOT package)
    message(FATAL_ERROR "cpack -G DEB failed: ${log}")
endif()
message(STATUS "package: ${package}")

find_program(lintian lintian REQUIRED)
execute_process(COMMAND "${lintian}" --display-info "${package}" OUTPUT_VARIABLE report ERROR_VARIABLE noise)
message(STATUS "lintian:\n${report}")
if(report MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian finds errors or warnings")
endif()

execute_process(COMMAND dpkg-deb --field "${package}" Version OUTPUT_VARIABLE version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version STREQUAL VERSION)
    message(FATAL_ERROR "the package's version is ${version}, the program's ${VERSION}")
endif()

set(root "${WORK_DIR}/root")
execute_process(COMMAND dpkg-deb -x "${package}" "${root}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x failed")
endif()
execute_process(COMMAND gzip -dc "${root}/usr/share/doc/zevira/changelog.gz"
                OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^zevira \\(${VERSION}\\) ")
    message(FATAL_ERROR "the changelog's latest entry is not for ${VERSION}")
endif()

# The menu's entry starts /usr/bin/zevira: in the package it leads to the program.
set(entry "${root}/usr/share/applications/zevira.desktop")
file(STRINGS "${entry}" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=/usr/bin/zevira")
    message(FATAL_ERROR "the desktop entry starts ${exec}")
endif()
get_filename_component(program "${root}/usr/bin/zevira" REALPATH)
if(NOT program STREQUAL "${root}/usr/lib/zevira/zevira")
    message(FATAL_ERROR "/usr/bin/zevira leads to ${program}")
endif()
execute_process(COMMAND "${root}/usr/bin/zevira" --version RESULT_VARIABLE result
                OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0 OR NOT said STREQUAL "VKM VED Arorerud ${VERSION}\n")
    message(FATAL_ERROR "the packaged program, asked its version, said: ${said}")
endif()

find_program(validate desktop-file-validate REQUIRED)
execute_process(COMMAND "${validate}" "${entry}" RESULT_VARIABLE valid
                OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0 OR report)
    message(FATAL_ERROR "desktop-file-validate: ${report}")
endif()
find_program(appstreamcli appstreamcli REQUIRED)
execute_process(COMMAND "${appstreamcli}" validate-tree --no-net "${root}/usr"
                RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree: ${report}")
endif()

file(GLOB_RECURSE folders LIST_DIRECTORIES true "${root}/*")
foreach(folder ${folders})
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
        file(GLOB inside "${folder}/*")
        if(NOT inside)
            message(FATAL_ERROR "the package holds an empty folder: ${folder}")
        endif()
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
