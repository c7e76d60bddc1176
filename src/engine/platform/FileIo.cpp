#include "engine/platform/FileIo.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace maz::FileIo {
namespace {

std::string ErrnoText(const char* what, const std::string& path, int err) {
    return std::string(what) + " " + path + ": " + std::strerror(err);
}

// Closes a descriptor on every path out of a function.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    // Closes now and reports the close error (a late write error can surface here).
    int Close() {
        int r = ::close(fd);
        fd = -1;
        return r;
    }
};

std::string FolderOf(const std::string& path) {
    std::filesystem::path p(path);
    std::string folder = p.parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

ReadResult ReadWhole(const std::string& path, std::size_t maxBytes) {
    ReadResult result;
    // O_NONBLOCK: opening a FIFO must not wait for a writer. Nothing is read before fstat says
    // the file is a regular one.
    Fd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.fd < 0) {
        if (errno == ENOENT) {
            result.missing = true;
        } else {
            result.error = ErrnoText("cannot open", path, errno);
        }
        return result;
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) {
        result.error = ErrnoText("cannot inspect", path, errno);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.notRegular = true;
        result.error = path + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a regular file");
        return result;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        result.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = ErrnoText("cannot read", path, errno);
            return result;
        }
        if (n == 0) break;
        // The file may grow while we read it; the cap holds whatever its size said.
        if (content.size() + static_cast<std::size_t>(n) > maxBytes) {
            result.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
            return result;
        }
        content.append(buffer, static_cast<size_t>(n));
    }
    result.content = std::move(content);
    return result;
}

std::string CheckFileArgument(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "";
    if (S_ISDIR(st.st_mode)) return "is a folder";
    if (!S_ISREG(st.st_mode)) return "is not a regular file";
    return "";
}

bool WriteAtomic(const std::string& path, std::string_view content, std::string& error) {
    const std::string tmp = path + ".tmp";
    {
        Fd file(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file.fd < 0) {
            error = ErrnoText("cannot create", tmp, errno);
            return false;
        }
        bool ok = WriteAll(file.fd, content);
        if (!ok) error = ErrnoText("cannot write", tmp, errno);
        if (ok && ::fsync(file.fd) != 0) {
            ok = false;
            error = ErrnoText("cannot flush", tmp, errno);
        }
        if (ok && file.Close() != 0) {
            ok = false;
            error = ErrnoText("cannot close", tmp, errno);
        }
        if (!ok) {
            ::unlink(tmp.c_str());
            return false;
        }
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = ErrnoText(("cannot rename " + tmp + " to").c_str(), path, errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable. Some file systems cannot sync a folder (EINVAL); the new
    // file is in place either way, so this is not a failure of the save.
    Fd folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd >= 0) ::fsync(folder.fd);
    return true;
}

bool AppendLine(const std::string& path, std::string_view line, std::string& error) {
    Fd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (file.fd < 0) {
        error = ErrnoText("cannot open", path, errno);
        return false;
    }
    std::string text(line);
    text += '\n';
    // One write call per line, so lines from one run never interleave mid-line.
    if (!WriteAll(file.fd, text) || file.Close() != 0) {
        error = ErrnoText("cannot append to", path, errno);
        return false;
    }
    return true;
}

} // namespace maz::FileIo
