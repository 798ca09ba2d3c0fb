# make_help_pages refuses a help folder whose distribution pages are not the table's rows: a row
# without its page, or a page without its row, stops it with the reason and writes nothing.
#   cmake -DGENERATOR=... -DHELP=resources/help -DWORK_DIR=... -P check_help_pages.cmake
function(expect_refusal what reason)
    execute_process(COMMAND ${GENERATOR} ${WORK_DIR}/help RESULT_VARIABLE status
                    ERROR_VARIABLE error OUTPUT_QUIET)
    if(status EQUAL 0)
        message(FATAL_ERROR "${what}: make_help_pages ended well")
    endif()
    if(NOT error MATCHES "${reason}")
        message(FATAL_ERROR "${what}: the reason \"${error}\" does not say \"${reason}\"")
    endif()
    file(READ ${WORK_DIR}/help/distributions.html list)
    if(NOT list MATCHES "<!-- generated: distribution list -->")
        message(FATAL_ERROR "${what}: the list was written all the same")
    endif()
endfunction()

function(fresh_copy)
    file(REMOVE_RECURSE ${WORK_DIR}/help)
    file(COPY ${HELP}/ DESTINATION ${WORK_DIR}/help)
endfunction()

fresh_copy()
file(REMOVE ${WORK_DIR}/help/dist-t.html)
expect_refusal("a row without its page" "the row \"t\" has no help page dist-t.html")

fresh_copy()
file(WRITE ${WORK_DIR}/help/dist-weibull.html "<html><body><h1>Weibull</h1></body></html>\n")
expect_refusal("a page without its row" "the help page dist-weibull.html has no row in the table")

fresh_copy()
file(READ ${WORK_DIR}/help/dist-f.html page)
string(REPLACE "<!-- generated: facts -->" "" page "${page}")
file(WRITE ${WORK_DIR}/help/dist-f.html "${page}")
expect_refusal("a page without the place of its facts" "dist-f.html has no place for the facts")

# The sources themselves are complete.
fresh_copy()
execute_process(COMMAND ${GENERATOR} ${WORK_DIR}/help RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the help sources: ${error}")
endif()
file(REMOVE_RECURSE ${WORK_DIR}/help)
