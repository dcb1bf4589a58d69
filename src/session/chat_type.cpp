/*
 * Reads a chat type's number through the shared leading-integer parser.
 */
#include "session/chat_type.h"

#include "text/leading_number.h"

namespace corvane::session {

int chatTypeNumber(std::string_view type)
{
    return text::leadingInt(type);
}

} // namespace corvane::session
