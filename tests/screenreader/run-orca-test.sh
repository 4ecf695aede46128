#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Plays PROGRAM by keyboard under the Orca screen reader and checks what Orca
# says (orca_player.py). Everything lives in a folder of its own that goes at
# the end: the home, the settings of Orca and of its speech server (whose voice
# writes what it is given to a log), and the player's Russian locale, which the
# speech server will not start without and which is made here rather than on the
# system. The whole play runs in namespaces of its own: PIDs, since Orca will not
# start while another Orca of the same user runs anywhere on the machine; and the
# X server's sockets (tests/support/own-display.sh; no lock file, as the PIDs of
# other servers' lock files are out of sight). Then a fresh X server, a fresh
# D-Bus session.
#
# ZENNI_ORCA_VOICE=espeak plays at a listening pace with a real voice (espeak-ng,
# in real time into a sound server of its own that plays nothing), and checks
# that each message is heard to its end and nothing twice; otherwise the voice
# writes down what it is given, all at once.
# Set ZENNI_ORCA_DEBUG=FILE to keep Orca's own debug log, and
# ZENNI_ORCA_SPEECH_LOG=FILE to keep the speech server's.
set -euo pipefail
program=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
voice=${ZENNI_ORCA_VOICE:-log}

if [ "${2:-}" = --inside ]; then
    # PID 1 of the namespaces: the X server, then the play in a D-Bus session.
    display_file=$ZENNI_ORCA_HOME/display
    Xvfb -displayfd 3 -nolock -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    export DISPLAY=:$(cat "$display_file")
    if [ "$ZENNI_ORCA_VOICE" = espeak ]; then
        # A sound server of its own whose one sink plays nothing, in real time.
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
            --load="module-null-sink sink_name=silence" \
            --load="module-native-protocol-unix" >"$ZENNI_ORCA_HOME/pulseaudio.log" 2>&1 &
        for _ in $(seq 100); do
            pactl set-default-sink silence 2>/dev/null && break
            sleep 0.1
        done
    fi
    # A braille display of its own: BRLTTY, its BrlAPI server on a local socket
    # in a folder of this namespace's own, driving a virtual display that the
    # player reads (orca_player.py) through a socket in the home folder.
    mount -t tmpfs -o mode=0755 tmpfs /var/lib/BrlAPI
    mkdir -p "$ZENNI_ORCA_HOME/brltty"
    # (Long options: BRLTTY 6.7 reads some short ones otherwise than 6.5.)
    brltty --no-daemon --standard-error --quiet --stay-privileged \
        --configuration-file=/dev/null --preferences-file=/dev/null \
        --pid-file="$ZENNI_ORCA_HOME/brltty/pid" --writable-directory="$ZENNI_ORCA_HOME/brltty" \
        --updatable-directory="$ZENNI_ORCA_HOME/brltty" --screen-driver=no --speech-driver=no \
        --braille-driver=vr --braille-device="server:$ZENNI_ORCA_HOME/braille.sock" \
        --api-parameters=auth=none,host=:0 >"$ZENNI_ORCA_HOME/brltty/log" 2>&1 &
    braille=$!
    export BRLAPI_HOST=:0
    status=0
    dbus-run-session -- /usr/bin/python3 "$here/orca_player.py" "$program" || status=$?
    kill %1 "$braille" 2>/dev/null || true
    exit $status
fi

home=$(mktemp -d)
keep_logs() {
    if [ -n "${ZENNI_ORCA_SPEECH_LOG:-}" ] && [ -f "$home/log/speech-dispatcher.log" ]; then
        cp "$home/log/speech-dispatcher.log" "$ZENNI_ORCA_SPEECH_LOG"
    fi
    rm -rf "$home"
}
trap keep_logs EXIT
mkdir -p "$home/config/speech-dispatcher" "$home/log" "$home/runtime" "$home/locale" "$home/orca"
chmod 700 "$home/runtime"
speechd_conf=$home/config/speech-dispatcher/speechd.conf
if [ "$voice" = espeak ]; then
    # The speech server as Debian sets it up (its symbols change what the voice
    # is given), with a real voice, which takes its time, playing into a sink of
    # silence; the server logs each message queued, begun, ended, stopped or
    # cancelled.
    grep -v -E '^\s*(LogLevel|LogDir|AudioOutputMethod|AddModule|DefaultModule|Include)\b' \
        /etc/speech-dispatcher/speechd.conf >"$speechd_conf"
    cat >>"$speechd_conf" <<CONF
AudioOutputMethod "pulse"
LogLevel 5
LogDir "$home/log"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
CONF
else
    # The generic module "speaks" each message by appending it to the speech log,
    # then a line "@@": what reached the voice, whatever the screen reader's
    # version. The message goes in single quotes (the titles hold double ones),
    # whole (no chunks, no split at sentences), and all at once.
    cat >"$speechd_conf" <<CONF
AudioOutputMethod "libao"
AddModule "logger" "sd_generic" "$home/config/speech-dispatcher/logger.conf"
DefaultModule logger
CONF
    cat >"$home/config/speech-dispatcher/logger.conf" <<CONF
GenericExecuteSynth "printf %s \\'\$DATA\\' >> $home/speech.log; echo >> $home/speech.log; echo @@ >> $home/speech.log"
GenericMaxChunkLength 100000
GenericDelimiters "~"
GenericLanguage "ru" "ru" "utf-8"
AddVoice "ru" "MALE1" "ru"
DefaultVoice "ru"
CONF
fi
echo default_driver=null >"$home/.libao"
localedef -i ru_RU -f UTF-8 "$home/locale/ru_RU.UTF-8"

unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON WAYLAND_DISPLAY
export HOME=$home ZENNI_ORCA_HOME=$home ZENNI_ORCA_VOICE=$voice
export XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime
export XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data
export LOCPATH=$home/locale LANG=ru_RU.UTF-8 LANGUAGE=ru GSETTINGS_BACKEND=memory
"$here/../support/own-display.sh" --own-pids "$0" "$program" --inside
