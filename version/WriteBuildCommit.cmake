# cmake -DSOURCE_DIR=... -DOUTPUT=... -P WriteBuildCommit.cmake
# Writes OUTPUT, the definition of tunewisp::buildCommit: the commit SOURCE_DIR is checked out at,
# with "-dirty" when tracked files differ from it, or empty when SOURCE_DIR is not the top of a git
# checkout (a release tarball unpacked inside some other repository must not take its commit).
set(commit "")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --show-toplevel --short=12 HEAD
                  OUTPUT_VARIABLE answer RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT failed)
    string(REPLACE "\n" ";" answer "${answer}")
    list(GET answer 0 top)
    list(GET answer 1 head)
    file(REAL_PATH "${SOURCE_DIR}" source)
    file(REAL_PATH "${top}" top)
    if(top STREQUAL source)
      # --no-optional-locks: a build must not take the index lock from a git command the developer runs.
      execute_process(COMMAND ${GIT} --no-optional-locks -C ${SOURCE_DIR} status --porcelain --untracked-files=no
                      OUTPUT_VARIABLE changes RESULT_VARIABLE failed ERROR_QUIET)
      set(commit ${head})
      if(failed OR NOT changes STREQUAL "")
        string(APPEND commit "-dirty")
      endif()
    endif()
  endif()
endif()

set(text "// Generated at build time by version/WriteBuildCommit.cmake.\n#include \"BuildCommit.h\"\n\nconst char* const tunewisp::buildCommit = \"${commit}\";\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
