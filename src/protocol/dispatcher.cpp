/*
 * Routes each datagram to the one handler stored under its number, using the number itself as the
 * table index.
 */
#include "protocol/dispatcher.h"

#include <stdexcept>
#include <string>

namespace corvane::protocol {

void DatagramDispatcher::add(int number, Handler handler)
{
    if (number < 0 || number > kMaxNumber)
        throw std::logic_error("datagram number out of range: " + std::to_string(number));
    if (table_[number])
        throw std::logic_error("datagram registered twice: " + std::to_string(number));
    table_[number] = std::move(handler);
}

bool DatagramDispatcher::handles(int number) const
{
    // The range is tested before the table is indexed, so -1 or 256 answers false; dispatch relies
    // on this check.
    return number >= 0 && number <= kMaxNumber && static_cast<bool>(table_[number]);
}

bool DatagramDispatcher::dispatch(const Datagram& datagram) const
{
    if (!handles(datagram.number))
        return false;
    table_[datagram.number](datagram);
    return true;
}

} // namespace corvane::protocol
