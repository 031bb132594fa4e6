# The hardening a Debian package is expected to have, the same set that
# dpkg-buildflags gives with hardening=+all: position-independent code, stack
# protection, fortified C library calls, and a read-only relocation table
# resolved at start (relro and bindnow). It is part of kestrova_settings
# (KestrovaSettings.cmake includes this file), so the packaged program and
# the tests run the same code.
#
# The fuzz project goes without (KESTROVA_HARDENING off): its sanitizers
# replace the C library checks that fortification would add.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported(LANGUAGES CXX)
set_property(TARGET kestrova_settings PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)

set(hardening_flags -fstack-protector-strong -Wformat -Werror=format-security)
set(extra_flags -fstack-clash-protection -fcf-protection)
if(WIN32)
    # Windows probes every large stack allocation itself (__chkstk); GCC 12's
    # clash protection on top of that stops the compiler on SEH targets.
    list(REMOVE_ITEM extra_flags -fstack-clash-protection)
endif()
foreach(flag ${extra_flags})
    string(MAKE_C_IDENTIFIER "KESTROVA_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
        list(APPEND hardening_flags ${flag})
    endif()
endforeach()
target_compile_options(kestrova_settings INTERFACE ${hardening_flags})

# _FORTIFY_SOURCE only works when optimising, and glibc warns without
# optimisation, so the Debug build (and the sanitizer preset built on it) goes
# without. It is undefined first because some compilers define it by default;
# flags given by the builder that already choose a level are left alone.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    target_compile_options(kestrova_settings INTERFACE
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

if(WIN32)
    # The PE counterparts: address-space layout randomisation with 64-bit
    # entropy and no execution of data pages.
    # The stack protector's checks live in libssp there, which the flag links.
    target_link_options(kestrova_settings INTERFACE
        LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat -fstack-protector-strong)
else()
    target_link_options(kestrova_settings INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
