# The Debian package: `cpack -G DEB` in the build folder makes zevira_<version>_<arch>.deb from
# the installation rules (resources/Resources.cmake), for the prefix /usr. The libraries the
# program links are found by dpkg-shlibdeps; the plugins Qt loads at run time are named here.
# Included from the top-level CMakeLists.txt.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zevira)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VKM Consultancy")
set(CPACK_PACKAGE_CONTACT "VKM Consultancy <info@vkm-consultancy.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for probability distributions")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "VKM VED Arorerud calculates probabilities of the normal, inverse normal,
binomial and Poisson distributions for thirteen range types, with the
number of decimals the user chooses, by the classic formulas or in exact
values. It draws the distribution with the range shaded, tabulates the
distribution, binomial coefficients and factorials, and prints the answer
and the tables.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.vkm-consultancy.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The help window reads its file through Qt's SQLite driver.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# The printed pages' "Arial" is the metric twin Liberation Sans where it is installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack's staging installation writes the build's install_manifest.txt like any installation:
# the installation rules keep the manifest of a real installation aside while CPack stages
# (install_manifest.cpack-kept), and this script puts it back once the package is made.
set(ZEVIRA_MANIFEST_RESTORE ${PROJECT_BINARY_DIR}/CPackRestoreManifest.cmake)
file(WRITE ${ZEVIRA_MANIFEST_RESTORE} "
set(manifest \"${PROJECT_BINARY_DIR}/install_manifest.txt\")
set(kept \"${PROJECT_BINARY_DIR}/install_manifest.cpack-kept\")
file(REMOVE \"\${manifest}\")
if(EXISTS \"\${kept}\")
    file(RENAME \"\${kept}\" \"\${manifest}\")
endif()
")
set(CPACK_POST_BUILD_SCRIPTS ${ZEVIRA_MANIFEST_RESTORE})
include(CPack)
