#include "support/Override.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace support {
namespace {

constexpr unsigned kOverrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

/// The thread's own sets, by the raw call: the C library has none for them.
struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};

    Capabilities() {
        if (::syscall(SYS_capget, &header, data) != 0) throw std::runtime_error("cannot read capabilities");
    }
    bool set() { return ::syscall(SYS_capset, &header, data) == 0; }
};

}  // namespace

WithoutOverride::WithoutOverride() {
    Capabilities now;
    effective_ = now.data[0].effective;
    now.data[0].effective &= ~kOverrides;
    if (!now.set()) throw std::runtime_error("cannot give up the right to override modes");
}

WithoutOverride::~WithoutOverride() {
    Capabilities now;
    now.data[0].effective |= effective_ & kOverrides;
    now.set();  // a thread that keeps fewer rights only makes later tests stricter
}

}  // namespace support
