set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# GCC 12 sees overlaps in plain std::string concatenation that are not there.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(DEFINED ENV{CI})
    set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

if(TOWERHAUL_SANITIZERS)
    add_compile_options(-fsanitize=${TOWERHAUL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TOWERHAUL_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let checkouts share one cache; the rest lets it hold what uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The quickest linker that works with this compiler: mold does not serve the cross compiler, gold does.
include(CheckLinkerFlag)
foreach(linker mold gold)
    check_linker_flag(CXX -fuse-ld=${linker} TOWERHAUL_LINKS_WITH_${linker})
    if(TOWERHAUL_LINKS_WITH_${linker})
        add_link_options(-fuse-ld=${linker})
        break()
    endif()
endforeach()
