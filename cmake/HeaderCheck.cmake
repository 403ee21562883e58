# Every header compiles on its own: for each one a generated source that
# includes only it, built (never linked) against the library it belongs to.
# A header that leans on what its includer happened to include first fails
# the build here.
function(suite_check_headers target)
  if(NOT TARGET ${target})
    return()
  endif()
  set(sources "")
  foreach(pattern IN LISTS ARGN)
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${pattern})
    foreach(header IN LISTS headers)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
      string(MAKE_C_IDENTIFIER ${relative} stem)
      set(source ${PROJECT_BINARY_DIR}/header_check/${stem}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  add_library(${target}_header_check OBJECT ${sources})
  target_link_libraries(${target}_header_check PRIVATE ${target})
  set_target_properties(${target}_header_check PROPERTIES AUTOMOC OFF CXX_CLANG_TIDY "")
endfunction()

suite_check_headers(core_format core/format/*.h)
suite_check_headers(core_output core/output/*.h)
suite_check_headers(core_codecs core/codecs/*.h)
suite_check_headers(core_shannonfano core/shannonfano/*.h)
suite_check_headers(suite_survey survey/*.h)
suite_check_headers(suite_exercise exercise/*.h)
suite_check_headers(kompresija_base kompresija/base/*.h)
suite_check_headers(kompresija_coders
  kompresija/Coder*.h kompresija/CostExplanation.h kompresija/Decode*Input.h kompresija/DecodeInput.h
  kompresija/DecodeStep.h kompresija/LZ77Coder.h kompresija/LZ77Decoder.h kompresija/LZ78Coder.h
  kompresija/LZ78Decoder.h kompresija/LZWCoder.h kompresija/LZWDecoder.h kompresija/MethodDetector.h
  kompresija/PhraseDictionary.h kompresija/StepJournal.h)
suite_check_headers(kompresija_codetree kompresija/CodeTreeText.h)
suite_check_headers(kompresija_toolkit kompresija/toolkit/*.h kompresija/resources/*.h)
suite_check_headers(kompresija_app kompresija/*Dlg.h kompresija/*DdLG.h kompresija/DecodeView.h
  kompresija/DictionaryStepPress.h kompresija/ExercisePanel.h kompresija/Razivuvudu.h kompresija/usporedba/*.h)
suite_check_headers(zix_program zix/*.h)
suite_check_headers(ulvent_program ulvent/*.h)
suite_check_headers(tamric_program tamric/*.h)
