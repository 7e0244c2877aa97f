# Warnings for every target of the project; fixed rather than silenced.
set(AZODIVA_WARNINGS -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor
    -Woverloaded-virtual -Wshadow)
if(AZODIVA_WERROR)
  list(APPEND AZODIVA_WARNINGS -Werror)
endif()

function(azodiva_warnings target)
  target_compile_options(${target} PRIVATE ${AZODIVA_WARNINGS})
endfunction()
