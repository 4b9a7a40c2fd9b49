# Warning flags shared by every target of the project.
add_library(glowmere_warnings INTERFACE)
target_compile_options(glowmere_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(GLOWMERE_WERROR)
  target_compile_options(glowmere_warnings INTERFACE -Werror)
endif()
