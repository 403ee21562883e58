# The suite as one Debian package, built with CPack's DEB generator:
#   cpack --config <build>/CPackConfig.cmake
# (scripts/build-package.sh does it from a fresh Release build). Beside the
# programs that the folders install, this adds what a Debian package carries:
# the manual pages, the AppStream metadata, the copyright file, the changelog
# and the README.
#
# Included last from the top-level CMakeLists.txt, so that every program's
# target is known here; zix is packaged only where it is built.

set(RAZIVUVUDU_PACKAGE_NAME razivuvudu)
set(RAZIVUVUDU_APP_ID io.github.razivuvudu.Razivuvudu)
set(RAZIVUVUDU_MAINTAINER "Razivuvudu authors <razivuvudu@example.org>")
# Placeholder until the project has a public home.
set(RAZIVUVUDU_HOMEPAGE "https://razivuvudu.github.io/")

set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(packaging_build_dir ${CMAKE_BINARY_DIR}/packaging)
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${RAZIVUVUDU_PACKAGE_NAME})
find_program(GZIP_PROGRAM gzip REQUIRED)

# --- The changelog: its newest entry names the version and the release date.
file(STRINGS ${packaging_dir}/changelog changelog_lines)
list(GET changelog_lines 0 changelog_head)
if(NOT changelog_head MATCHES "^${RAZIVUVUDU_PACKAGE_NAME} \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog: the first line does not name the package and its version")
endif()
set(changelog_version ${CMAKE_MATCH_1})
if(NOT changelog_version STREQUAL PROJECT_VERSION)
  message(WARNING "packaging/changelog starts with version ${changelog_version}, the project is "
                  "${PROJECT_VERSION}: add a changelog entry for the new version")
endif()
set(changelog_trailer "")
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(changelog_trailer ${line})
    set(day ${CMAKE_MATCH_1})
    set(month_name ${CMAKE_MATCH_2})
    set(year ${CMAKE_MATCH_3})
    break()
  endif()
endforeach()
if(NOT changelog_trailer)
  message(FATAL_ERROR "packaging/changelog: the newest entry has no trailer line with a date")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${month_name} month_index)
if(month_index LESS 0)
  message(FATAL_ERROR "packaging/changelog: unknown month ${month_name}")
endif()
math(EXPR month "${month_index} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(RAZIVUVUDU_RELEASE_DATE ${year}-${month}-${day})

# --- Files compressed the way Debian ships them (gzip -9n: no name, no time
# stamp, so that the package is reproducible).
set(gzipped_files)
function(razivuvudu_gzip source target)
  set(output ${packaging_build_dir}/${target})
  get_filename_component(output_dir ${output} DIRECTORY)
  get_filename_component(output_name ${output} NAME_WLE)
  set(copy ${output_dir}/${output_name})
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                     COMMAND ${GZIP_PROGRAM} -9nf ${copy}
                     DEPENDS ${source}
                     COMMENT "Compressing ${target}"
                     VERBATIM)
  set(gzipped_files ${gzipped_files} ${output} PARENT_SCOPE)
endfunction()

set(manual_pages ulvent tamric)
if(TARGET Razivuvudu)
  list(APPEND manual_pages Razivuvudu)
endif()
if(TARGET zix)
  list(APPEND manual_pages zix)
endif()
foreach(page IN LISTS manual_pages)
  razivuvudu_gzip(${CMAKE_SOURCE_DIR}/docs/man/${page}.1 man/${page}.1.gz)
  install(FILES ${packaging_build_dir}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# A package whose version has no Debian revision is native: its Debian
# changelog is changelog.gz.
razivuvudu_gzip(${packaging_dir}/changelog doc/changelog.gz)
add_custom_target(razivuvudu_packaging_files ALL DEPENDS ${gzipped_files})

install(FILES ${packaging_build_dir}/doc/changelog.gz ${packaging_dir}/copyright ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${package_doc_dir})
# The README shows this picture.
install(FILES ${CMAKE_SOURCE_DIR}/docs/lz78-road.png DESTINATION ${package_doc_dir}/docs)

# --- AppStream metadata of the desktop program.
if(TARGET Razivuvudu)
  set(ZIX_DESCRIPTION_ITEM "")
  set(ZIX_PROVIDES_ITEM "")
  if(TARGET zix)
    set(ZIX_DESCRIPTION_ITEM
        "\n      <li>zix, which compresses and restores whole files with LZ77, LZ78 or LZW in the same file layout</li>")
    set(ZIX_PROVIDES_ITEM "\n    <binary>zix</binary>")
  endif()
  configure_file(${packaging_dir}/${RAZIVUVUDU_APP_ID}.metainfo.xml.in
                 ${packaging_build_dir}/${RAZIVUVUDU_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${packaging_build_dir}/${RAZIVUVUDU_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# --- The package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${RAZIVUVUDU_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Razivuvudu authors")
set(CPACK_PACKAGE_CONTACT ${RAZIVUVUDU_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${RAZIVUVUDU_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "step-by-step LZ77, LZ78, LZW and Shannon-Fano coders for teaching")
# A line that starts with a blank is shown as it stands (the list); CPack
# indents every line by one more. The closing line feed keeps CPack from
# stripping the last line's indent.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
A small suite of lossless-compression tools for an introductory course on
data compression: a student compresses data with four classic methods,
watches what each coder does, and checks that decompression gives the
input back.

 * Razivuvudu, a desktop program with a Croatian user interface, runs
   LZ77, LZ78 and LZW one step per button press and shows the sliding
   window or the dictionary. It writes the compressed file and a readable
   trace, and decompresses such files step by step.
 * ulvent compresses a text file with a Shannon-Fano code built from its
   own byte statistics and reports the code, the entropy and the rate.
 * tamric tells whether two files are byte for byte the same.
]=])
if(TARGET zix)
  string(APPEND CPACK_DEBIAN_PACKAGE_DESCRIPTION
         " * zix compresses and restores whole files with LZ77, LZ78 or LZW, in\n"
         "   the file layout of Razivuvudu.\n")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${RAZIVUVUDU_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The run-time dependencies come from the libraries the binaries link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# --- The console programs link statically for a fast start unless the
# switch SUITE_STATIC_PROGRAMS is off (scripts/build-package.sh turns it off;
# a package packed from a development build keeps them static). Lintian
# takes a static binary for a mistake unless the package says that it is
# meant.
set(lintian_overrides "")
string(REGEX REPLACE "^/" "" package_prefix ${CPACK_PACKAGING_INSTALL_PREFIX})
foreach(program ulvent tamric zix)
  if(TARGET ${program})
    get_target_property(link_options ${program} LINK_OPTIONS)
    if("-static" IN_LIST link_options)
      string(APPEND lintian_overrides
             "# ${program} is linked statically on purpose: a run on a small file is mostly\n"
             "# process start-up, and a static binary skips the dynamic loader.\n"
             "${RAZIVUVUDU_PACKAGE_NAME}: statically-linked-binary [${package_prefix}/${CMAKE_INSTALL_BINDIR}/${program}]\n")
    endif()
  endif()
endforeach()
set(lintian_overrides_file ${packaging_build_dir}/lintian-overrides)
if(lintian_overrides)
  file(CONFIGURE OUTPUT ${lintian_overrides_file} CONTENT "${lintian_overrides}" @ONLY)
  install(FILES ${lintian_overrides_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME ${RAZIVUVUDU_PACKAGE_NAME})
else()
  file(REMOVE ${lintian_overrides_file})
endif()

include(CPack)
