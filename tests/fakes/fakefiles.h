#pragma once
// A disk that fails where a full or failing one does: at a write, or only at
// the flush that should have put the bytes on it (where a small file's
// buffered text first meets the full disk). Installed for its lifetime.

#include "players/safefile.h"

#include <cerrno>

namespace zandore::test {

class FailingFiles : public FileLayer {
public:
    enum class At { Write, Flush };
    FailingFiles(At at, int error) : at_(at), error_(error) { before_ = setFileLayer(this); }
    ~FailingFiles() override { setFileLayer(before_); }
    FailingFiles(const FailingFiles&) = delete;
    FailingFiles& operator=(const FailingFiles&) = delete;

    ssize_t write(int fd, const char* data, std::size_t size, off_t at) override
    {
        if (at_ == At::Write && size > 0) {
            errno = error_;
            return -1;
        }
        return FileLayer::write(fd, data, size, at);
    }
    int sync(int fd) override
    {
        if (at_ == At::Flush) {
            errno = error_;
            return -1;
        }
        return FileLayer::sync(fd);
    }

private:
    At at_;
    int error_;
    FileLayer* before_ = nullptr;
};

} // namespace zandore::test
