#pragma once
// Lets a test read a file the way an ordinary user would. Root reads every file
// whatever its permission bits, so as root the effective user and group become
// "nobody" for the guard's lifetime (the real user stays root, so they can be
// taken back). When that is impossible, Reason() says why and the test skips.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace pigmora::testing_support {

class ActAsUnprivilegedUser {
public:
    static constexpr uid_t kNobody = 65534;

    ActAsUnprivilegedUser()
    {
        if (::geteuid() != 0)
            return;  // already bound by permission bits
        if (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0) {
            reason_ = std::string("cannot become user nobody to test an unreadable file: ") + std::strerror(errno);
            ::setegid(0);
            return;
        }
        switched_ = true;
    }
    ~ActAsUnprivilegedUser()
    {
        if (switched_) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }
    ActAsUnprivilegedUser(const ActAsUnprivilegedUser&) = delete;
    ActAsUnprivilegedUser& operator=(const ActAsUnprivilegedUser&) = delete;

    // Empty when files without read permission are now unreadable for the test.
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
    bool switched_ = false;
};

}  // namespace pigmora::testing_support
