#include "connection/log_on_form.h"

#include "platform/localized.h"
#include "protocol/send_line.h"
#include "text/utf8.h"

namespace corvane::connection {

std::optional<std::string> logOnFormWarning(std::string_view name, std::string_view password)
{
    if (name.empty())
        return platform::localized("Enter Name or connect as guest");
    if (password.empty())
        return platform::localized("Enter Password or connect as guest");
    // The server allows 15 characters; the form has always let 16 through, "#" included.
    if (text::characterCount(name) >= 17)
        return platform::localized("Name is no more than 15 characters");
    // A longer line would be cut on its way out, and the server would refuse what is left.
    if (password.size() > protocol::kMaxLineBytes)
        return platform::localized("Password is no more than 999 bytes");
    return std::nullopt;
}

} // namespace corvane::connection
