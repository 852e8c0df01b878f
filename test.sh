#!/usr/bin/env bash
# Installs what is missing, builds, sets up the working folder and runs the whole test suite
# (CTest) and each benchmark once at a tiny size. See run.sh.
exec "$(dirname "${BASH_SOURCE[0]}")/run.sh" --test "$@"
