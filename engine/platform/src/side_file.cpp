/*
 * Reads small files whole and checks paths before they are appended to, so that special files
 * cannot stall or break the callers. Failures come back as a reason in text, and logging is left
 * to the caller.
 */
#include "side_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<std::string> ReadSideFile(const std::string& path, std::string& why, bool& missing,
                                        std::size_t maxBytes) {
    missing = false;
    // Non-blocking, so that opening a FIFO returns at once; checked on the open file itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        missing = errno == ENOENT;
        why = path + " cannot be opened: " + std::strerror(errno);
        return std::nullopt;
    }
    std::optional<std::string> text;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = path + " cannot be examined: " + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = path + " is not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        why = path + " is " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
              " a settings file may have";
    } else {
        std::string bytes;
        char buffer[8192];
        bool failed = false;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = path + " cannot be read: " + std::strerror(errno);
                failed = true;
                break;
            }
            if (n == 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
            // The size from fstat may be out of date by now, so the limit is checked again on the
            // bytes received.
            if (bytes.size() > maxBytes) {
                why = path + " grew past " + std::to_string(maxBytes) + " bytes while read";
                failed = true;
                break;
            }
        }
        // A partial read is dropped, so the caller gets the whole content or nothing.
        if (!failed) text = std::move(bytes);
    }
    ::close(fd);
    return text;
}

bool SideFileWritable(const std::string& path) {
    struct stat st {};
    // An absent file passes because appending can create it. A missing folder gives ENOENT too, so
    // true does not promise that the open will succeed.
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

}  // namespace engine
