#pragma once
// Sets an environment variable for the duration of a scope, from a buffer
// of its own: setenv keeps every value it was ever given, which a harness
// that sets a variable per input would pile up by the million. The value is
// cut at its first zero byte and at `kMost` bytes, as it would be seen.
// One such scope at a time: they share the buffer.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

class ScopedEnvironmentValue {
public:
    static constexpr std::size_t kMost = 8192;

    ScopedEnvironmentValue(const char* name, std::string_view value) : name_(name) {
        value = value.substr(0, std::min(value.find('\0'), kMost));
        value_ = std::string(value);
        std::string& entry = Buffer();
        entry.assign(name).append("=").append(value);
        putenv(entry.data());
    }
    ~ScopedEnvironmentValue() { unsetenv(name_); }
    ScopedEnvironmentValue(const ScopedEnvironmentValue&) = delete;
    ScopedEnvironmentValue& operator=(const ScopedEnvironmentValue&) = delete;

    // The value as the program sees it.
    const std::string& Value() const { return value_; }

private:
    std::string& Buffer() {
        static std::string buffer;
        if (buffer.capacity() < kMost + 256)
            buffer.reserve(kMost + 256);
        return buffer;
    }

    const char* name_;
    std::string value_;
};
