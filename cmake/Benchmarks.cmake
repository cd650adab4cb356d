add_custom_target(benchmarks)

# add_benchmark(NAME <options of add_program>): the program bench_<NAME>, which prints "figure value" lines.
function(add_benchmark name)
    add_program(bench_${name} ${ARGN})
    add_dependencies(bench_${name} generated_content)
    add_dependencies(benchmarks bench_${name})
    set(TOPIC ${TOPIC} PARENT_SCOPE)
endfunction()
