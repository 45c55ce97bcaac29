# The build that is shipped: hardened as Debian hardens its own packages (what
# `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives on amd64), and reproducible, so
# that two builds of one commit in two folders give the same bytes.
#
# A distribution brings its own hardening (dpkg-buildflags into CXXFLAGS and LDFLAGS, or a
# compiler that defines _FORTIFY_SOURCE by itself): each flag below is added only where the
# build does not already choose it, one way or the other, so that the distribution's choice
# wins and no definition is made twice.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

# A position-independent program, so that address-space randomisation moves it too.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

# What the build brings of its own: the flags of every build type (a packager may set any of
# them), and the linker's.
string(TOUPPER "${CMAKE_BUILD_TYPE}" _tarvel_bauart)
set(_tarvel_eigene "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_tarvel_bauart}}")
set(_tarvel_eigene_linker "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${_tarvel_bauart}}")

# tarvel_haerten(MUSTER FLAG): adds FLAG unless the build's flags match MUSTER (the flag itself or
# its "no-" form) or the compiler refuses it (stack-clash probes and Intel CET exist only for
# some processors).
function(tarvel_haerten muster flagge)
  if(_tarvel_eigene MATCHES "${muster}")
    message(STATUS "Hardening: ${flagge} left to the build's own flags")
    return()
  endif()
  string(MAKE_C_IDENTIFIER "TARVEL_HAT${flagge}" ergebnis)
  check_cxx_compiler_flag(${flagge} ${ergebnis})
  if(${ergebnis})
    add_compile_options(${flagge})
  endif()
endfunction()
tarvel_haerten("-f(no-)?stack-protector" -fstack-protector-strong)
tarvel_haerten("-f(no-)?stack-clash-protection" -fstack-clash-protection)
tarvel_haerten("-f(no-)?cf-protection" -fcf-protection)

# FORTIFY's checked memcpy and friends need the optimiser's knowledge of object sizes; without
# optimisation glibc only warns that it does nothing. Some compilers define it themselves when
# they optimise (Ubuntu's), others get it from the flags (-D_FORTIFY_SOURCE=3 from a newer
# dpkg-buildflags): then the level is theirs.
set(CMAKE_REQUIRED_FLAGS -O2)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles("
#ifdef _FORTIFY_SOURCE
#error the build defines _FORTIFY_SOURCE itself
#endif
int main() { return 0; }" TARVEL_FORTIFY_FREI)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_QUIET)
if(TARVEL_FORTIFY_FREI AND NOT _tarvel_eigene MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
else()
  message(STATUS "Hardening: _FORTIFY_SOURCE left to the build's own flags")
endif()

# Relocations read-only, and every symbol bound, before the program starts.
if(NOT _tarvel_eigene_linker MATCHES "relro")
  add_link_options(LINKER:-z,relro)
endif()
if(NOT _tarvel_eigene_linker MATCHES "-z[ ,]*(now|lazy)")
  add_link_options(LINKER:-z,now)
endif()

# The folders the build happens in stay out of the program: in __FILE__ and in the debug
# information, which the GNU build-id covers and which survives stripping. The build folder is
# named last, so that it wins where it lies inside the source folder.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)

# GCC's output must not depend on when its garbage collector runs, but its debug information
# does: the location lists of info/lesetabelle.cpp come out different (0x12bc6 or 0x12bbd bytes,
# or the same size with other entries) as the collections fall at other points. GCC chooses those
# points from the machine's memory and its memory limits (a machine with less than 1 GB, or an
# address-space limit below it, as a sandbox or a service manager may set), so one commit built in
# two places gave two packages. A threshold above anything one unit allocates means no collection
# at all, the same everywhere, for about a tenth more memory per compile. The build's own flags win.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT _tarvel_eigene MATCHES "ggc-min-heapsize")
  add_compile_options(--param=ggc-min-heapsize=4194304)
endif()
