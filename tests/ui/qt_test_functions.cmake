# Read by ctest for one window test: runs the program with -functions and adds a test of its own
# for every test function it lists, named "<prefix>.<function>". Set before: program, prefix,
# and lock where the tests share a resource with others (RESOURCE_LOCK).
if(NOT EXISTS "${program}")
    add_test("${prefix}_NOT_BUILT" "${program}")
    return()
endif()

# The program opens no window to list its functions, but makes its application object first.
if(DEFINED ENV{QT_QPA_PLATFORM})
    set(platform "$ENV{QT_QPA_PLATFORM}")
endif()
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${program}" -functions OUTPUT_VARIABLE listed ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(DEFINED platform)
    set(ENV{QT_QPA_PLATFORM} "${platform}")
else()
    unset(ENV{QT_QPA_PLATFORM})
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} -functions failed (${status}):\n${listed}${errors}")
endif()

string(REGEX MATCHALL "[A-Za-z_][A-Za-z_0-9]*\\(\\)" functions "${listed}")
foreach(function IN LISTS functions)
    string(REGEX REPLACE "\\(\\)$" "" function "${function}")
    add_test("${prefix}.${function}" "${program}" "${function}")
    set_tests_properties("${prefix}.${function}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(DEFINED lock)
        set_tests_properties("${prefix}.${function}" PROPERTIES RESOURCE_LOCK "${lock}")
    endif()
endforeach()
unset(lock)
