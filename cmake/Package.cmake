# The Debian package: `cpack -G DEB` in a build folder, after the build.
set(CPACK_PACKAGE_NAME azodiva)
set(CPACK_PACKAGE_VENDOR "Brightwater Software")
set(CPACK_PACKAGE_CONTACT "Brightwater Software <support@brightwater-software.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal financial and retirement planner")
set(CPACK_PACKAGE_DESCRIPTION
    "Describe one plan (ages, tax and inflation rates, accounts and financial events) and the\n\
planner carries it forward year by year, with a results schedule, reports, graphs and\n\
financial calculators. Includes the command-line tool azodiva-cli.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.brightwater-software.example/azodiva/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link (Qt, the C++ runtime) become the package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
