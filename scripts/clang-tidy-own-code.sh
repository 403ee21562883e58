#!/usr/bin/env bash
# clang-tidy for the tidy preset, over the programs' own sources only: the
# files that Qt's meta-object compiler generates into the build tree (under
# *_autogen/) are not ours to tidy and are passed over.
for argument in "$@"; do
  [ "$argument" = "--" ] && break
  case "$argument" in
    *_autogen/*) exit 0 ;;
  esac
done
exec "${SUITE_CLANG_TIDY_COMMAND:-clang-tidy-14}" "$@"
