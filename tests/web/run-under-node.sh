#!/usr/bin/env bash
# Builds the web build and its unit tests (scripts/web --tests) and runs one
# of its programs under node with the given arguments.
#   tests/web/run-under-node.sh PROGRAM ARGUMENTS...
set -euo pipefail
program=$1
shift
cd "$(dirname "$0")/../.."
./scripts/web --tests
exec node --no-experimental-fetch "build-web/bin/$program.js" "$@"
