/*
 * Holds a table of pointers to PulseAudio functions, filled at run time, so that the program needs
 * the library's header to build but does not have to link the library. One macro lists the
 * function names and is expanded twice: here to declare a member for each name, and in load() to
 * look each one up. Both therefore cover the same functions. A holder calls load() first and uses
 * the members only if it answered true.
 */
#pragma once

#include <pulse/pulseaudio.h>
#include <QString>

namespace platform {

// The PulseAudio client library, loaded when first needed, so that the program runs (silently) on
// a system without it. The system volume and the tick-tock's clicks each hold one.
struct PulseLibrary {
// To use another function, add one X(...) line; the member and its lookup follow from it. The name
// must be declared by pulseaudio.h and exported by the library, since dlsym cannot find a macro or
// an inline function. Each entry is also a requirement: load() fails as a whole if one is missing,
// so a function that older libraries lack would take the others away on those systems. The macro
// stays defined after the struct because load() expands it in the source file.
#define TOCSINET_PA_FUNCTIONS(X)                                                                                       \
  X(pa_mainloop_new)                                                                                                   \
  X(pa_mainloop_free)                                                                                                  \
  X(pa_mainloop_get_api)                                                                                               \
  X(pa_mainloop_prepare)                                                                                               \
  X(pa_mainloop_poll)                                                                                                  \
  X(pa_mainloop_dispatch)                                                                                              \
  X(pa_threaded_mainloop_new)                                                                                          \
  X(pa_threaded_mainloop_start)                                                                                        \
  X(pa_threaded_mainloop_lock)                                                                                         \
  X(pa_threaded_mainloop_unlock)                                                                                       \
  X(pa_threaded_mainloop_get_api)                                                                                      \
  X(pa_context_new)                                                                                                    \
  X(pa_context_connect)                                                                                                \
  X(pa_context_disconnect)                                                                                             \
  X(pa_context_unref)                                                                                                  \
  X(pa_context_get_state)                                                                                              \
  X(pa_context_errno)                                                                                                  \
  X(pa_context_set_state_callback)                                                                                     \
  X(pa_context_get_sink_info_by_name)                                                                                  \
  X(pa_context_set_sink_mute_by_name)                                                                                  \
  X(pa_context_set_sink_volume_by_name)                                                                                \
  X(pa_context_play_sample)                                                                                            \
  X(pa_stream_new)                                                                                                     \
  X(pa_stream_unref)                                                                                                   \
  X(pa_stream_get_state)                                                                                               \
  X(pa_stream_set_state_callback)                                                                                      \
  X(pa_stream_connect_upload)                                                                                          \
  X(pa_stream_finish_upload)                                                                                           \
  X(pa_stream_write)                                                                                                   \
  X(pa_operation_get_state)                                                                                            \
  X(pa_operation_unref)                                                                                                \
  X(pa_operation_cancel)                                                                                               \
  X(pa_cvolume_avg)                                                                                                    \
  X(pa_cvolume_set)                                                                                                    \
  X(pa_sw_volume_from_linear)                                                                                          \
  X(pa_strerror)
// The member takes its type from the header's declaration, so calls through it are checked like
// direct ones. For pa_strerror this gives a member named pa_strerror, of type pointer to a
// function that takes an int and returns const char *, set to nullptr. The leading :: names the
// global function rather than the member being declared under the same name.
#define TOCSINET_PA_MEMBER(name) decltype(&::name) name = nullptr;
  // All members are null until load() has run, and calling one then would crash. Each PulseLibrary
  // has its own set of pointers, so loading one does not fill another. load() keeps no handle and
  // the library is not closed, so the pointers stay usable after the struct has been copied or
  // destroyed.
  TOCSINET_PA_FUNCTIONS(TOCSINET_PA_MEMBER)
#undef TOCSINET_PA_MEMBER

  // Loads the library and every function above; false, with the reason in `why` when given, when
  // the library or one of them is missing.
  bool load(QString *why = nullptr);
};

} // namespace platform
