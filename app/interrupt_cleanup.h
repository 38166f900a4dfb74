// Removing the temporary library when the run is ended by a signal: Ctrl-C, a kill, a
// closed terminal or a console pipe whose reader went away would otherwise leave a file
// of up to the library's whole size behind, which no later run removes.
//
// One file at a time. The signals are SIGINT, SIGTERM, SIGHUP and SIGPIPE where the
// platform has them (SIGINT and SIGTERM everywhere); one that the process ignores stays
// ignored. On such a signal the handler removes the file and raises the signal again
// under the disposition it had before (in the program, its default action), so the
// process ends as that signal ends it. SIGKILL cannot be caught: after it the file stays.
#pragma once

// Installs the handlers and holds the signals back, before the file is created, so that
// none can end the run between the file's creation and the handler knowing its name.
void begin_interrupt_cleanup();

// The file exists under `path`: a signal removes it from now on, and one held back since
// begin_interrupt_cleanup arrives now. `path` must stay as it is until
// end_interrupt_cleanup, since the handler reads it where it lies.
void arm_interrupt_cleanup(const char* path);

// Puts back the previous handlers and signal mask; after the file was renamed or
// removed, or when it could not be created. Does nothing when nothing was begun.
void end_interrupt_cleanup();
