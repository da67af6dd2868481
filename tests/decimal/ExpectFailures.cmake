# Runs decimal-check on a table with known failures and checks what it says.
execute_process(COMMAND ${CHECKER} ${CASES} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "decimal-check exited with ${rc}, not 1:\n${out}")
endif()
foreach(expected IN ITEMS
    "decimal-check-failing.cases:3: add 1 2 => 4\n  expected: 4\n  actual:   3\n"
    "decimal-check-failing.cases:4: frobnicate 1 => 1\n  expected: 1\n  actual:   malformed case: unknown op: frobnicate\n"
    "decimal-check-failing.cases:5: divide 1 0 => 1\n  expected: 1\n  actual:   error: Division by zero\n")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing from the report:\n${expected}\nreport:\n${out}")
  endif()
endforeach()
if(NOT out MATCHES "\n1 passed, 3 failed\n$")
  message(FATAL_ERROR "the report does not end with the count:\n${out}")
endif()
string(FIND "${out}" "failing.cases:2:" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a passing case was reported:\n${out}")
endif()
