# The fuzzers' test entries. Each replays its seed corpus (corpus/NAME), then tries a
# fixed number of new inputs from a fixed seed, so that a run is the same every time.
# New inputs and findings go to the build tree, never into corpus/.

set(KANJI_FUZZERS verbs search browse grid encoding)

# Inputs tried after the seeds: about 30 s for all five under the sanitizers.
set(KANJI_FUZZ_RUNS_verbs 10000)
set(KANJI_FUZZ_RUNS_search 20000)
set(KANJI_FUZZ_RUNS_browse 3000)
set(KANJI_FUZZ_RUNS_grid 10000)
set(KANJI_FUZZ_RUNS_encoding 20000)

# kanji_add_fuzz_tests(FUZZER_DIR WORK_DIR): the fuzzers are FUZZER_DIR/fuzz_NAME; each
# run starts from an empty WORK_DIR/NAME.
function(kanji_add_fuzz_tests fuzzer_dir work_dir)
    foreach(name IN LISTS KANJI_FUZZERS)
        add_test(NAME fuzz_${name}
                 COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_fuzzer.sh
                         ${fuzzer_dir}/fuzz_${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/corpus/${name}
                         ${work_dir}/${name} -seed=1 -runs=${KANJI_FUZZ_RUNS_${name}})
        set_tests_properties(fuzz_${name} PROPERTIES TIMEOUT 300 LABELS fuzz)
    endforeach()
endfunction()
