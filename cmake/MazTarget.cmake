# Shared compile settings for every target of ours.
function(maz_settings target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wno-missing-field-initializers)
    # No fused multiply-add: ARM64 compilers fuse a*b+c by default (x86-64 has no FMA without
    # -march), and the rounding of a fused result differs, so physics and layout maths would drift
    # apart between the desktop and the phone.
    target_compile_options(${target} PUBLIC -ffp-contract=off)
    if(MAZ_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
    # g++ 12's optimizer reports these inside libstdc++'s own string, vector and optional code
    # (false positives at -O2/-O3), so they cannot be errors in optimized builds.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-array-bounds
                                               -Wno-stringop-overflow -Wno-stringop-overread
                                               -Wno-maybe-uninitialized>)
    endif()
  endif()
  if(MAZ_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=undefined)
    if(MAZ_FUZZ)
      # clang 14 cannot assemble UBSan's function-type check together with the fuzzer's coverage
      # in coroutine code ("Cannot represent a difference across sections").
      target_compile_options(${target} PUBLIC -fno-sanitize=function)
    endif()
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# A static library made of every .cpp below DIR (recursively).
function(maz_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(srcs)
    add_library(${name} STATIC ${srcs})
  else()
    add_library(${name} INTERFACE)
  endif()
endfunction()
