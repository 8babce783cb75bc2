# CPack settings for hirei_<version>_<arch>.deb. The Qt libraries and
# libmicrohttpd come in through dpkg-shlibdeps; the font is added by hand
# because the program only asks for it by family name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hirei)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "hirei developers")
set(CPACK_PACKAGE_CONTACT "${hirei_maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching aid for proportion y = a·x with a train")
set(CPACK_PACKAGE_DESCRIPTION "A train runs east or west past point A at a chosen speed in km per minute.
The window counts the whole minutes x since the train passed A and draws
a number line with the distance y at each minute and a table of x and y.
With --serve it also serves the same lesson as a web page, installed with
it, to the browsers of the class's tablets and PCs.
The texts of the window and the page are Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
