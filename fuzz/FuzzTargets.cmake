# The fuzz targets, each a source fuzz/<name>.cpp with a corpus in
# fuzz/corpus/<name>/, and the library of the code it drives. Read by the
# libFuzzer build (fuzz/) and by the replay tests (tests/fuzz_replay/).
set(fuzz_targets
  lz77_decode lz78_decode lzw_decode detect_method
  lz77_roundtrip lz78_roundtrip lzw_roundtrip
  ulvent_expand ulvent_roundtrip
  zix_roundtrip_lz77 zix_roundtrip_lz78 zix_roundtrip_lzw zix_decode zix_survey_steps zix_unix_decode
  tamric_compare
  code_steps)
foreach(target IN LISTS fuzz_targets)
  if(target MATCHES "^tamric_")
    set(fuzz_target_${target}_needs tamric_program)
  elseif(target STREQUAL "code_steps")
    set(fuzz_target_${target}_needs core_shannonfano)
  elseif(target MATCHES "^ulvent_")
    set(fuzz_target_${target}_needs ulvent_program)
  elseif(target MATCHES "^zix_")
    set(fuzz_target_${target}_needs zix_program)
  else()
    set(fuzz_target_${target}_needs kompresija_coders)
  endif()
endforeach()
