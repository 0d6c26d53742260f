// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An X server of the test's own (Xvfb on a free display number), for what only a real window
// system shows: its connection breaking, a window destroyed by another client.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace trickmere::tests {

class VirtualDisplay {
  public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                   "1024x768x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes the display number once it accepts connections.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number.push_back(c);
        close(fds[0]);
        if (!number.empty())
            name_ = ":" + number;
        EXPECT_FALSE(name_.empty()) << "Xvfb did not start";
    }
    ~VirtualDisplay() { Kill(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":12", or empty when the server did not start.
    const std::string& Name() const { return name_; }
    pid_t Pid() const { return pid_; }

    // The server goes away at once, as in a crash.
    void Kill() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    std::string name_;
};

// Destroys a window of another client, as a tool or a crashed window manager may do. libxcb is
// opened at run time, so that the tests do not link the window system's library themselves.
inline bool DestroyWindowFromOutside(const std::string& display, std::uint32_t window) {
    void* xcb = dlopen("libxcb.so.1", RTLD_NOW);
    if (!xcb)
        return false;
    struct Cookie {
        unsigned Sequence;
    };
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Destroy = Cookie (*)(void*, std::uint32_t);
    using Check = void* (*)(void*, Cookie);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto destroy = reinterpret_cast<Destroy>(dlsym(xcb, "xcb_destroy_window_checked"));
    auto check = reinterpret_cast<Check>(dlsym(xcb, "xcb_request_check"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    if (!connect || !hasError || !destroy || !check || !disconnect)
        return false;
    void* connection = connect(display.c_str(), nullptr);
    bool done = hasError(connection) == 0;
    if (done) {
        // Waits for the server's answer, so the window is gone when this returns.
        void* error = check(connection, destroy(connection, window));
        done = error == nullptr;
        std::free(error);
    }
    disconnect(connection);
    return done;
}

}  // namespace trickmere::tests
