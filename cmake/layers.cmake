# add_layer(<folder> [STANDS_ON <layers>] [USES <libraries>])
#
# Makes one static library of a folder. The build fails when a file in it includes a layer that it does not stand on.
# Files named *main.cpp are programs, and are left out.
function(add_layer layer)
    cmake_parse_arguments(ARG "" "" "STANDS_ON;USES" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${layer}/*.cpp ${layer}/*.h)
    list(FILTER files EXCLUDE REGEX "main\\.cpp$")

    set(visible ${layer})
    foreach(lower IN LISTS ARG_STANDS_ON)
        get_target_property(below ${lower} VISIBLE_LAYERS)
        list(APPEND visible ${below})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    list(JOIN visible "," visible_text)

    set(stamp ${PROJECT_BINARY_DIR}/${layer}.includes-checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_SOURCE_DIR}/${layer} -DVISIBLE=${visible_text} -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        DEPENDS ${files}
        COMMENT "Checking what ${layer}/ includes")

    add_library(${layer} STATIC ${files} ${stamp})
    set_target_properties(${layer} PROPERTIES VISIBLE_LAYERS "${visible}" LINKER_LANGUAGE CXX)
    target_link_libraries(${layer} PUBLIC common ${ARG_STANDS_ON} PRIVATE ${ARG_USES})
    target_precompile_headers(${layer} PRIVATE ${COMMON_HEADERS})
endfunction()
