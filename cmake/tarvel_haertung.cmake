# The build that is shipped: hardened as Debian hardens its own packages (what
# `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives on amd64), and reproducible, so
# that two builds of one commit in two folders give the same bytes.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

# A position-independent program, so that address-space randomisation moves it too.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

add_compile_options(-fstack-protector-strong)
# Stack-clash probes and control-flow protection (Intel CET) as Debian adds them where the
# processor has them; a compiler for another processor refuses the flag.
foreach(flagge -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "TARVEL_HAT${flagge}" ergebnis)
  check_cxx_compiler_flag(${flagge} ${ergebnis})
  if(${ergebnis})
    add_compile_options(${flagge})
  endif()
endforeach()
# FORTIFY's checked memcpy and friends need the optimiser's knowledge of object sizes; without
# optimisation glibc only warns that it does nothing.
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
# Relocations read-only, and every symbol bound, before the program starts.
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The folders the build happens in stay out of the program: in __FILE__ and in the debug
# information, which the GNU build-id covers and which survives stripping. The build folder is
# named last, so that it wins where it lies inside the source folder.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
