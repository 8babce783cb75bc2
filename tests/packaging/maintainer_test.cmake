# The package's maintainer by the rule of packaging/maintainer.cmake, tried
# in each of its cases. Run as: cmake -DROOT=<tree> -DWORK=<folder> -P this
include(${ROOT}/packaging/maintainer.cmake)

function(expect case got wanted)
  if(NOT got STREQUAL wanted)
    message(SEND_ERROR "${case}: got \"${got}\", wanted \"${wanted}\"")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
set(checkout ${WORK}/checkout)
set(plain ${WORK}/plain)
file(MAKE_DIRECTORY ${checkout} ${plain})
find_program(GIT git REQUIRED)
execute_process(COMMAND ${GIT} init -q ${checkout} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${GIT} -C ${checkout} -c user.name=Ann\ Author -c user.email=ann@school.test
  commit -q --allow-empty -m first COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${GIT} -C ${checkout} -c user.name=Ben\ Later -c user.email=ben@school.test
  commit -q --allow-empty -m second COMMAND_ERROR_IS_FATAL ANY)

set(ENV{DEBFULLNAME} "Cho Teacher")
set(ENV{DEBEMAIL} "cho@school.test")
hirei_package_maintainer(got "Dee Given <dee@school.test>" ${checkout})
expect("given by hand" "${got}" "Dee Given <dee@school.test>")
hirei_package_maintainer(got "" ${checkout})
expect("DEBFULLNAME and DEBEMAIL" "${got}" "Cho Teacher <cho@school.test>")

# One of the two alone names no one: the last commit's author does.
unset(ENV{DEBEMAIL})
hirei_package_maintainer(got "" ${checkout})
expect("DEBFULLNAME alone" "${got}" "Ben Later <ben@school.test>")
unset(ENV{DEBFULLNAME})
set(ENV{DEBEMAIL} "cho@school.test")
hirei_package_maintainer(got "" ${checkout})
expect("DEBEMAIL alone" "${got}" "Ben Later <ben@school.test>")
unset(ENV{DEBEMAIL})
hirei_package_maintainer(got "" ${checkout})
expect("the last commit" "${got}" "Ben Later <ben@school.test>")

# A folder outside any checkout names no one, with a warning. Git looks
# no higher than the work folder, which may lie inside a checkout.
set(ENV{GIT_CEILING_DIRECTORIES} ${WORK})
hirei_package_maintainer(got "" ${plain})
expect("no checkout" "${got}" "")

file(REMOVE_RECURSE ${WORK})
