# Warning flags shared by every target of the project.
add_library(glowmere_warnings INTERFACE)
target_compile_options(glowmere_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(GLOWMERE_WERROR)
  target_compile_options(glowmere_warnings INTERFACE -Werror)
endif()
# In a unity build every file of a batch is an included file, and GCC takes a
# type that uses a file's anonymous namespace (a coroutine's frame, say) for
# one defined in a header. Files compiled on their own, as the package tree
# compiles them, keep the warning.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(glowmere_warnings INTERFACE -Wno-subobject-linkage)
endif()
