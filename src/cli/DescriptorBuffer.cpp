/*
 * Implements a stream buffer that collects output in a fixed array and sends it to a file
 * descriptor with write. It remembers the first write error, so later drains stop and error() can
 * report it.
 */
#include "cli/DescriptorBuffer.h"

#include <cerrno>
#include <unistd.h>

namespace azodiva {

DescriptorBuffer::DescriptorBuffer(int descriptor) : m_descriptor(descriptor) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

bool DescriptorBuffer::drain() {
    const char* next = pbase();
    // A short write continues from where it stopped, and a write interrupted by a signal (EINTR)
    // is retried.
    while (!m_error && next < pptr()) {
        const ssize_t written =
            ::write(m_descriptor, next, static_cast<std::size_t>(pptr() - next));
        if (written > 0)
            next += written;
        else if (written < 0 && errno != EINTR)
            m_error = std::error_code(errno, std::generic_category());
    }
    // The put area is reset even after an error, so bytes not yet written are dropped and the
    // buffer keeps accepting output.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return !m_error;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
    return drain() ? 0 : -1;
}

} // namespace azodiva
