# Who answers for the Debian package, as "Name <address>": the package's
# Maintainer field and the signature of the changelog's entry. One rule for
# every way the package is built, a plain "cmake --build; cpack -G DEB" as
# well as scripts/check-package: HIREI_MAINTAINER when it is given, else
# DEBFULLNAME and DEBEMAIL as for Debian's own tools, else the author of
# the last commit, as the repository records its developers. Also runs in
# script mode (cmake -P), so that a test can try the rule on its own.

# Sets out to the maintainer by that rule, or to "" with a warning that
# says what to set. explicit: the value given by hand, if any; source: a
# folder of the checkout.
function(hirei_package_maintainer out explicit source)
  if(NOT explicit STREQUAL "")
    set(${out} "${explicit}" PARENT_SCOPE)
    return()
  endif()
  if(NOT "$ENV{DEBFULLNAME}" STREQUAL "" AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    set(${out} "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>" PARENT_SCOPE)
    return()
  endif()
  find_program(HIREI_GIT git)
  set(author "")
  if(HIREI_GIT)
    execute_process(COMMAND ${HIREI_GIT} -C ${source} log -1 "--format=%an <%ae>"
      OUTPUT_VARIABLE author OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
      set(author "")
    endif()
  endif()
  if(author STREQUAL "")
    message(WARNING "The Debian package names no maintainer: set DEBFULLNAME and DEBEMAIL "
      "(or HIREI_MAINTAINER) to the name and address of whoever answers for it; "
      "${source} is no git checkout whose last commit could name one.")
  endif()
  set(${out} "${author}" PARENT_SCOPE)
endfunction()
