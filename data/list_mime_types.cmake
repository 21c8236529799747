# Run while building, after the file types are written (data/CMakeLists.txt): fills in the desktop
# entry or the AppStream file, already configured but for the types, with the types that the
# shared-mime-info package declares.
#   cmake -DTYPES=package.xml -DIN=file.in -DOUT=file -P list_mime_types.cmake
file(STRINGS ${TYPES} type_lines REGEX "<mime-type type=\"[^\"]+\"")
if(NOT type_lines)
    message(FATAL_ERROR "${TYPES} declares no mime type")
endif()
set(ARDENTIDE_MIME_TYPES "")
set(ARDENTIDE_MEDIATYPES "")
foreach(line IN LISTS type_lines)
    string(REGEX REPLACE ".*<mime-type type=\"([^\"]+)\".*" "\\1" type "${line}")
    string(APPEND ARDENTIDE_MIME_TYPES "${type};")
    string(APPEND ARDENTIDE_MEDIATYPES "    <mediatype>${type}</mediatype>\n")
endforeach()
configure_file(${IN} ${OUT} @ONLY)
