#pragma once

#include <array>
#include <streambuf>
#include <system_error>

namespace azodiva {

/// A stream buffer over a file descriptor (standard output) that keeps the reason of the first
/// failed write, which a stream's state alone does not tell.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor);
    ~DescriptorBuffer() override { sync(); }
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    const std::error_code& error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool drain();

    int m_descriptor;
    std::array<char, 1 << 16> m_buffer{};
    std::error_code m_error;
};

} // namespace azodiva
