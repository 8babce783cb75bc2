# The lesson's web page, built with emscripten from this same source into
# page/ beside the program, which serves it (hirei --serve) and installs it
# at share/hirei/page, where the installed program finds it.
find_program(HIREI_EMCMAKE emcmake)
if(HIREI_EMCMAKE)
  set(page_default ON)
else()
  set(page_default OFF)
endif()
option(HIREI_BUILD_PAGE "Build the web page beside the program, to serve and to install (needs emscripten)"
       ${page_default})
if(NOT HIREI_BUILD_PAGE)
  message(STATUS "HIREI_BUILD_PAGE is off: hirei --serve of this build finds no page beside it")
  return()
endif()
if(NOT HIREI_EMCMAKE)
  message(FATAL_ERROR "HIREI_BUILD_PAGE needs emscripten's emcmake: scripts/install-deps --web installs it")
endif()

include(ExternalProject)
set(page_build ${CMAKE_BINARY_DIR}/page-build)
set(page_dir ${CMAKE_BINARY_DIR}/page)
cmake_host_system_information(RESULT page_jobs QUERY NUMBER_OF_LOGICAL_CORES)
if(page_jobs GREATER 8)
  set(page_jobs 8)
endif()
# The page's build is its own, with emscripten's compiler: the flags a
# package build exports are the native program's and stay out of it.
ExternalProject_Add(hirei_page
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${page_build}
  CONFIGURE_COMMAND ${CMAKE_COMMAND} -E env --unset=CFLAGS --unset=CXXFLAGS --unset=CPPFLAGS --unset=LDFLAGS
    ${HIREI_EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -G Ninja -DCMAKE_BUILD_TYPE=Release
    -DBUILD_TESTING=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> -j${page_jobs}
  # The served folder holds the site's files and no others.
  INSTALL_COMMAND ${CMAKE_COMMAND} -E rm -rf ${page_dir}
  COMMAND ${CMAKE_COMMAND} -E copy_directory <BINARY_DIR>/site ${page_dir}
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)

# Plain data files for every reader, whatever modes the build gave them.
install(DIRECTORY ${page_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hirei/page
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
