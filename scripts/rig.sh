#!/usr/bin/env bash
# Runs a command inside a private test session: a virtual X display (Xvfb) with the openbox window
# manager, a private D-Bus session bus and a PulseAudio daemon with a null sink, all started here and
# all stopped when the command ends, whatever its outcome. Processes that the command's programs spawned into the session
# (speech-dispatcher, for one) are stopped too.
set -euo pipefail

if [ -z "${TOCSINET_RIG_INNER:-}" ]; then
  export TOCSINET_RIG_INNER=1
  # Sessions started side by side look for a free display from different numbers.
  exec xvfb-run -a -n "${TOCSINET_RIG_SERVERNUM:-99}" -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- "$0" "$@"
fi

runtime=$(mktemp -d /tmp/tocsinet-rig.XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export TOCSINET_RIG_RUNTIME="$runtime"
unset PULSE_SERVER

cleanup() {
  pulseaudio -k >/dev/null 2>&1 || true
  # Every process still carrying this session's runtime folder in its environment is ours.
  for env in /proc/[0-9]*/environ; do
    pid=${env#/proc/}; pid=${pid%/environ}
    [ "$pid" = "$$" ] && continue
    if { tr '\0' '\n' <"$env"; } 2>/dev/null | grep -qx "TOCSINET_RIG_RUNTIME=$runtime"; then
      kill "$pid" 2>/dev/null || true
    fi
  done
  sleep 0.2
  for env in /proc/[0-9]*/environ; do
    pid=${env#/proc/}; pid=${pid%/environ}
    [ "$pid" = "$$" ] && continue
    if { tr '\0' '\n' <"$env"; } 2>/dev/null | grep -qx "TOCSINET_RIG_RUNTIME=$runtime"; then
      kill -9 "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$runtime"
}
trap cleanup EXIT

# PulseAudio refuses to run as root without being told that is intended.
pa_args=(-D --exit-idle-time=-1 -n --load=module-null-sink --load=module-native-protocol-unix
         --disallow-exit --log-target=stderr)
[ "$(id -u)" -eq 0 ] && pa_args+=(--system=false)
if pulseaudio "${pa_args[@]}" 2>"$runtime/pulse.log"; then
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl set-default-sink null >/dev/null 2>&1 || true
else
  echo "rig: PulseAudio did not start; sound tests will report it" >&2
  cat "$runtime/pulse.log" >&2 || true
fi

# A real window manager, so that focus, stacking, placement and moves behave as on a desktop.
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
else
  echo "rig: openbox is missing; windows run without a window manager" >&2
fi

"$@"
