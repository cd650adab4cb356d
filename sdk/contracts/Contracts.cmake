# Where protoc puts the generated contract classes. Their headers include each other by the contract's own paths,
# so every target that sees them needs this folder: call use_contracts(${TOPIC}) after add_topic or add_tests.
set(CONTRACTS_OUTPUT ${CMAKE_BINARY_DIR}/generated/contracts)

function(use_contracts target)
    target_include_directories(${target} PRIVATE ${CONTRACTS_OUTPUT})
    add_dependencies(${target} contracts_generated)
endfunction()
