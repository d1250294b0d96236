# Per-target settings for our own code: warnings as errors, optional sanitizers.
function(quillfare_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(QUILLFARE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Sources of a tree, split by the library rule: forms (frm*) and everything under
# ui/ need Widgets and go to the UI library; the rest is core.
function(quillfare_collect_sources root core_var ui_var)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       ${root}/*.cpp ${root}/*.h)
  set(core "")
  set(ui "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${root} ${f})
    get_filename_component(name ${f} NAME)
    if(rel MATCHES "^ui/" OR name MATCHES "^frm")
      list(APPEND ui ${f})
    elseif(NOT rel STREQUAL "main.cpp")
      list(APPEND core ${f})
    endif()
  endforeach()
  set(${core_var} ${core} PARENT_SCOPE)
  set(${ui_var} ${ui} PARENT_SCOPE)
endfunction()
