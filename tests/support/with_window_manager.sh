#!/usr/bin/env bash
# Runs a test command on an X server of its own under a window manager (openbox), as on a player's desktop,
# where the window manager decides which window is active. Both go when the command ends, however it ends.
set -euo pipefail

# What is preloaded for the tests (the sanitizers' run) is for the test command, not for the X server and the
# window manager.
preload="${LD_PRELOAD:-}"
unset LD_PRELOAD

number=600
while [[ -e "/tmp/.X11-unix/X$number" || -e "/tmp/.X$number-lock" ]]; do number=$((number + 1)); done
display=":$number"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
manager=""
ready=$(mktemp -u)
trap 'kill $manager $xvfb 2>/dev/null || true; rm -f "$ready"' EXIT
for _ in $(seq 100); do
    [[ -e "/tmp/.X11-unix/X$number" ]] && break
    sleep 0.1
done
# The window manager tells when it has taken over the screen.
DISPLAY="$display" openbox --startup "touch $ready" >/dev/null 2>&1 &
manager=$!
for _ in $(seq 100); do
    [[ -e "$ready" ]] && break
    sleep 0.1
done
[[ -e "$ready" ]] || { echo "openbox did not start" >&2; exit 1; }
# The tests learn that a window manager decides where the keyboard goes.
DISPLAY="$display" LD_PRELOAD="$preload" VELMORA_TEST_WINDOW_MANAGER=openbox "$@"
