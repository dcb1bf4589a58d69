// The server's variant numbers (its "wild" numbers) as the game datagrams write them: the names
// the boards show for them ("zhouse", "Loser's", ...) and what the game record keeps of them.
// The name is looked up by the number's exact text, so "023" or " 23" is plain "Wild"; the
// record's variant reads the number's leading digits.
#pragma once

#include "session/server_variant.h"

#include <string_view>

namespace corvane::protocol {

std::string_view variantNameForWildNumber(std::string_view wildNumber);

session::ServerVariant serverVariant(std::string_view wildNumber);

} // namespace corvane::protocol
