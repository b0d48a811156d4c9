// A disk that fills up halfway through a save, as a file size limit on this
// process while the object lives (which holds for root too). SIGXFSZ is
// ignored meanwhile, so a write past the limit fails with EFBIG rather than
// ending the program.
#pragma once

#ifndef _WIN32  // Windows has no such limit

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace krb::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        if (getrlimit(RLIMIT_FSIZE, &old_) != 0) throw std::runtime_error("no file size limit");
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace krb::testing

#endif
