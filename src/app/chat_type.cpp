#include "app/chat_type.h"

#include "platform/leading_int.h"

namespace corvane::app {

int chatTypeNumber(std::string_view type)
{
    return platform::leadingInt(type);
}

} // namespace corvane::app
