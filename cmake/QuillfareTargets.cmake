# Per-target settings for our own code: warnings as errors, optional sanitizers.
# The fuzz build instruments everything of ours for libFuzzer's coverage and
# runs it under the address and undefined-behaviour sanitizers; the fuzz
# targets link libFuzzer itself (fuzz/CMakeLists.txt).
function(quillfare_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(QUILLFARE_BUILD_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  elseif(QUILLFARE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    # GCC's flow analysis under the sanitizers calls the QString inside a
    # std::variant "maybe uninitialized" where the plain build sees it is not;
    # the sanitizers themselves watch for real uses of uninitialized memory.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Sources of a tree, split by folder: everything under ui/ needs Widgets and
# goes to the UI library; the rest is core. main.cpp belongs to the executable.
function(quillfare_collect_sources root core_var ui_var)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       ${root}/*.cpp ${root}/*.h)
  set(core "")
  set(ui "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${root} ${f})
    if(rel MATCHES "^ui/")
      list(APPEND ui ${f})
    elseif(NOT rel STREQUAL "main.cpp")
      list(APPEND core ${f})
    endif()
  endforeach()
  set(${core_var} ${core} PARENT_SCOPE)
  set(${ui_var} ${ui} PARENT_SCOPE)
endfunction()
