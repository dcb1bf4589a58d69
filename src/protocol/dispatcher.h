// The table from datagram number to handler. Each handler file registers its numbers in one
// place; a number registered twice is a programming error caught at start-up, and a number with
// no handler is ignored.
#pragma once

#include "protocol/datagram.h"

#include <array>
#include <functional>

namespace corvane::protocol {

class DatagramDispatcher {
public:
    using Handler = std::function<void(const Datagram&)>;
    static constexpr int kMaxNumber = 255;

    // Throws std::logic_error when the number is out of range or already taken.
    void add(int number, Handler handler);
    bool handles(int number) const;
    // Runs the handler of the datagram's number; answers whether there was one.
    bool dispatch(const Datagram& datagram) const;

private:
    std::array<Handler, kMaxNumber + 1> table_;
};

} // namespace corvane::protocol
