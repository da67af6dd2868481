#!/usr/bin/env bash
# Builds the web site (scripts/web --build-only), serves it on 127.0.0.1 and
# runs browser-test.js against it. Fails, never skips, when a piece cannot be
# installed.
#   tests/web/run-browser-test.sh SCREENSHOT_DIR
set -euo pipefail
shots=$1
cd "$(dirname "$0")/../.."
source scripts/web-prefix.sh

./scripts/web --build-only

# puppeteer-core from npm, kept beside the web prefix.
modules=${XDG_CACHE_HOME:-$HOME/.cache}/mahjong-web/node
if [ ! -d "$modules/node_modules/puppeteer-core" ]; then
  mkdir -p "$modules"
  (cd "$modules" && npm install --no-audit --no-fund --silent puppeteer-core@24)
fi

port=${MAHJONG_WEB_TEST_PORT:-8617}
python3 tools/web/serve.py build-web/site "$port" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done
NODE_PATH="$modules/node_modules" node tests/web/browser-test.js "http://127.0.0.1:$port/" "$shots"
