#include "app/interrupt_cleanup.h"

#include <atomic>
#include <csignal>
#include <cstddef>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

#if defined(_POSIX_VERSION)
#define QUORVEL_POSIX_SIGNALS 1
#include <signal.h>
#else
#include <cstdio>
#endif

namespace {

// A signal handler reaches only what lies where it can find it without being told, so
// the file to remove and the dispositions to put back are kept here, for the process,
// as the signals themselves are. The path is published last and read through a
// lock-free atomic; everything else is set before the handlers can run.
static_assert(std::atomic<const char*>::is_always_lock_free);
std::atomic<const char*> pending_path{nullptr};
bool begun = false;

#ifdef QUORVEL_POSIX_SIGNALS

constexpr int CAUGHT[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
constexpr std::size_t CAUGHT_COUNT = sizeof CAUGHT / sizeof CAUGHT[0];
struct sigaction previous[CAUGHT_COUNT];
bool installed[CAUGHT_COUNT];
sigset_t previous_mask;
bool held = false;

// Only async-signal-safe calls: unlink, sigaction, raise. The signal itself is blocked
// while the handler runs, so the raised one is taken when the handler returns.
void remove_and_raise_again(int signal_number)
{
    if (const char* path = pending_path.load()) {
        unlink(path);
    }
    for (std::size_t i = 0; i < CAUGHT_COUNT; ++i) {
        if (CAUGHT[i] == signal_number) {
            sigaction(signal_number, &previous[i], nullptr);
        }
    }
    std::raise(signal_number);
}

sigset_t caught_set()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : CAUGHT) {
        sigaddset(&set, s);
    }
    return set;
}

void install_handlers()
{
    struct sigaction action {};
    action.sa_handler = remove_and_raise_again;
    action.sa_mask = caught_set();
    action.sa_flags = 0;
    for (std::size_t i = 0; i < CAUGHT_COUNT; ++i) {
        installed[i] = false;
        if (sigaction(CAUGHT[i], nullptr, &previous[i]) != 0 || previous[i].sa_handler == SIG_IGN) {
            continue;
        }
        installed[i] = sigaction(CAUGHT[i], &action, nullptr) == 0;
    }
}

void restore_handlers()
{
    for (std::size_t i = 0; i < CAUGHT_COUNT; ++i) {
        if (installed[i]) {
            sigaction(CAUGHT[i], &previous[i], nullptr);
            installed[i] = false;
        }
    }
}

void hold_signals()
{
    const sigset_t set = caught_set();
    held = sigprocmask(SIG_BLOCK, &set, &previous_mask) == 0;
}

void release_signals()
{
    if (held) {
        sigprocmask(SIG_SETMASK, &previous_mask, nullptr);
        held = false;
    }
}

#else  // Standard C signals only: no mask, and removing the file is the best it can do.

using Handler = void (*)(int);
constexpr int CAUGHT[] = {
    SIGINT,
    SIGTERM,
#ifdef SIGHUP
    SIGHUP,
#endif
#ifdef SIGPIPE
    SIGPIPE,
#endif
};
constexpr std::size_t CAUGHT_COUNT = sizeof CAUGHT / sizeof CAUGHT[0];
Handler previous[CAUGHT_COUNT];
bool installed[CAUGHT_COUNT];

void remove_and_raise_again(int signal_number)
{
    if (const char* path = pending_path.load()) {
        std::remove(path);
    }
    for (std::size_t i = 0; i < CAUGHT_COUNT; ++i) {
        if (CAUGHT[i] == signal_number) {
            std::signal(signal_number, previous[i]);
        }
    }
    std::raise(signal_number);
}

void install_handlers()
{
    for (std::size_t i = 0; i < CAUGHT_COUNT; ++i) {
        previous[i] = std::signal(CAUGHT[i], remove_and_raise_again);
        installed[i] = previous[i] != SIG_ERR && previous[i] != SIG_IGN;
        if (previous[i] == SIG_IGN) {
            std::signal(CAUGHT[i], SIG_IGN);
        }
    }
}

void restore_handlers()
{
    for (std::size_t i = 0; i < CAUGHT_COUNT; ++i) {
        if (installed[i]) {
            std::signal(CAUGHT[i], previous[i]);
            installed[i] = false;
        }
    }
}

void hold_signals() {}
void release_signals() {}

#endif

}  // namespace

void begin_interrupt_cleanup()
{
    if (begun) {
        return;
    }
    pending_path.store(nullptr);
    hold_signals();
    install_handlers();
    begun = true;
}

void arm_interrupt_cleanup(const char* path)
{
    if (!begun) {
        return;
    }
    pending_path.store(path);
    release_signals();
}

void end_interrupt_cleanup()
{
    if (!begun) {
        return;
    }
    restore_handlers();
    release_signals();
    pending_path.store(nullptr);
    begun = false;
}
