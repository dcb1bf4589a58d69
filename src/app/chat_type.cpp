/*
 * Reads a chat type's leading number, from which getColor picks a slot.
 */
#include "app/chat_type.h"

#include "text/leading_number.h"

namespace corvane::app {

int chatTypeNumber(std::string_view type)
{
    return text::leadingInt(type);
}

} // namespace corvane::app
