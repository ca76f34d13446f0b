#pragma once

#include <unistd.h>

namespace rt {

/// Closes an open file when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : number_(number) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(-1); }

    void reset(int number) {
        if (isOpen()) ::close(number_);
        number_ = number;
    }
    bool isOpen() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_;
};

}  // namespace rt
