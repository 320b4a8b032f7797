#!/bin/bash
# with_accessibility_bus.sh COMMAND...: runs COMMAND on a virtual X display with a D-Bus session
# and the assistive technologies' bus of its own, as a desktop with a screen reader has them,
# so that Qt passes its accessibility events on. Exit status 77 (skipped) where Xvfb, D-Bus or
# the bus launcher is missing.
set -u
launcher=/usr/libexec/at-spi-bus-launcher
for tool in xvfb-run dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing" >&2; exit 77; }
done
[ -x "$launcher" ] || { echo "skipped: $launcher is missing (at-spi2-core)" >&2; exit 77; }

# The bus launcher puts its socket in XDG_RUNTIME_DIR (else in ~/.cache): one of its own, so
# that two runs side by side do not take each other's bus.
XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tilvora-a11y.XXXXXX") || exit 1
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

dbus-run-session -- bash -c '
    "$0" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    trap "kill $bus 2>/dev/null" EXIT
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TILVORA_ACCESSIBILITY_BUS=1 \
        xvfb-run -a "$@"
' "$launcher" "$@"
