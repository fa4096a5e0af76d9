// SPDX-License-Identifier: MIT
// What the player starts in the portable tarball's folder: one copy per
// program, under the program's name. It becomes bin/<its own name>, the game's
// program, unless the system's C library is older than the one the game needs:
// the system's loader would then stop the game with lines a player cannot
// read, and nothing at all when the game was started from a file manager. So
// the launcher says it in words, on the terminal, or in a dialog when there is
// no terminal to read.
//
// It uses only calls every glibc of this century has and none of the C++
// library, so it runs wherever the tarball could be unpacked.
#include <gnu/libc-version.h>
#include <limits.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef ORVANE_NEEDED_GLIBC
#error "The build names the newest glibc version the programs ask for (ORVANE_NEEDED_GLIBC)."
#endif

namespace {

constexpr const char* kTitle = "Orvane cannot start";

// Dotted version numbers, compared part by part as numbers (2.9 < 2.31); a
// missing part counts as 0.
bool olderThan(const char* version, const char* needed) {
    for (;;) {
        char* versionEnd = nullptr;
        char* neededEnd = nullptr;
        const long have = std::strtol(version, &versionEnd, 10);
        const long want = std::strtol(needed, &neededEnd, 10);
        if (have != want) return have < want;
        if (*neededEnd != '.') return false;
        needed = neededEnd + 1;
        version = *versionEnd == '.' ? versionEnd + 1 : versionEnd;
    }
}

// Runs a dialog program and waits for the player to close it; false when the
// program is not there.
bool shownWith(char* const command[]) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
}

// The message on the terminal, and in a dialog when no terminal shows it
// (started from a file manager or a menu): the desktop's own dialog program
// if it has one, else X11's plain one.
void tell(const char* message) {
    std::fprintf(stderr, "%s.\n%s\n", kTitle, message);
    if (isatty(STDERR_FILENO) || (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))) return;
    const char* title = kTitle;
    char* const zenity[] = {const_cast<char*>("zenity"), const_cast<char*>("--error"),
                            const_cast<char*>("--no-markup"), const_cast<char*>("--title"), const_cast<char*>(title),
                            const_cast<char*>("--text"), const_cast<char*>(message), nullptr};
    char* const kdialog[] = {const_cast<char*>("kdialog"), const_cast<char*>("--title"),
                             const_cast<char*>(title), const_cast<char*>("--error"),
                             const_cast<char*>(message), nullptr};
    char* const xmessage[] = {const_cast<char*>("xmessage"), const_cast<char*>("-center"),
                              const_cast<char*>("-title"), const_cast<char*>(title),
                              const_cast<char*>("-buttons"), const_cast<char*>("OK"),
                              const_cast<char*>(message), nullptr};
    if (!shownWith(zenity) && !shownWith(kdialog)) shownWith(xmessage);
}

}  // namespace

int main(int, char** argv) {
    const char* system = gnu_get_libc_version();
    if (olderThan(system, ORVANE_NEEDED_GLIBC)) {
        char message[512];
        std::snprintf(message, sizeof message,
                      "This Linux system is too old for the game.\n"
                      "Orvane needs the GNU C library (glibc) %s or newer,\n"
                      "and this system has %s. README.txt in the game's folder\n"
                      "says which systems it runs on.",
                      ORVANE_NEEDED_GLIBC, system);
        tell(message);
        return 1;
    }

    // This launcher's own file tells the folder and the program's name.
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        tell("The game's folder could not be found: /proc is not mounted.");
        return 1;
    }
    self[length] = '\0';
    char* slash = std::strrchr(self, '/');  // the path is absolute
    char program[PATH_MAX + 8];
    *slash = '\0';
    std::snprintf(program, sizeof program, "%s/bin/%s", self, slash + 1);
    execv(program, argv);

    char message[PATH_MAX + 128];
    std::snprintf(message, sizeof message,
                  "%s could not be started (%s).\n"
                  "Unpack the whole archive again: the game needs every file of its folder.",
                  program, std::strerror(errno));
    tell(message);
    return 1;
}
