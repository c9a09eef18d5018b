#pragma once
// Permission bits stop nobody who runs as root. A test of read-only files therefore runs, when
// started as root, as the unprivileged user for its duration (all threads: glibc's seteuid).
#include <unistd.h>

#include <stdexcept>

namespace prefs_test {

class Unprivileged {
public:
    static constexpr uid_t kNobody = 65534;
    Unprivileged() : wasRoot_(::geteuid() == 0) {
        if (wasRoot_ && (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0))
            throw std::runtime_error("cannot drop to the unprivileged user");
    }
    ~Unprivileged() {
        if (wasRoot_) {
            [[maybe_unused]] const int u = ::seteuid(0);
            [[maybe_unused]] const int g = ::setegid(0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool wasRoot_;
};

}  // namespace prefs_test
