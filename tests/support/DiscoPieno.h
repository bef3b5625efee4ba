#pragma once
// A disk that fills up, for one test: while a `DiscoPieno` lives, no file of
// this process may grow past `byte` bytes. A write past it fails with EFBIG,
// as a full disk fails with ENOSPC, at the very write that crosses it (the
// signal the kernel sends then is ignored meanwhile).

#include <csignal>
#include <sys/resource.h>

namespace karvel::test
{

class DiscoPieno
{
public:
    explicit DiscoPieno(rlim_t byte)
    {
        ::getrlimit(RLIMIT_FSIZE, &prima_);
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = prima_;
        limite.rlim_cur = byte;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DiscoPieno()
    {
        ::setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, segnale_);
    }
    DiscoPieno(const DiscoPieno &) = delete;
    DiscoPieno &operator=(const DiscoPieno &) = delete;

private:
    rlimit prima_{};
    void (*segnale_)(int) = SIG_DFL;
};

} // namespace karvel::test
