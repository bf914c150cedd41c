#pragma once

#include "platform/Sound.h"

#include <memory>
#include <QString>

namespace platform {

// A sound made of short clicks between silences (the tick-tock), played by the sound server from
// its sample cache: each click is uploaded once, and the program asks the server to play it at its
// moment. A loop then costs the program one request per click instead of an audio stream mixed and
// fed all the time. Each click plays at the time it has in the file, so the loop sounds as the
// file looped does.
//
// Answers nullptr when the file is not an integer PCM WAV with silences between its clicks, or when
// the PulseAudio client library is missing; the caller then plays the file as an ordinary sound.
// While the server is not reached yet (or not at all), `fallback` plays instead.
std::shared_ptr<Sound> openClickSound(const QString &path, std::shared_ptr<Sound> fallback);

} // namespace platform
