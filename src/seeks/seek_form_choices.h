// The choices of the seek form and the rules its rows keep: the game times, increments and
// variants offered (the variant list skips the server's wild numbers 6 and 24), and the two rating
// sliders, which always keep the minimum below the maximum. Rows edit a working copy of the
// user's seek values; Post copies it back, Cancel drops it.
#pragma once

#include "settings/seek_form_values.h"

#include <span>
#include <string>
#include <string_view>

namespace corvane::seeks {

struct VariantChoice {
    std::string_view name; // shown as it stands, not translated
    std::string_view wild; // the server's wild number
};

std::span<const std::string_view> seekTimes();
std::span<const std::string_view> seekIncrements();
std::span<const VariantChoice> seekVariants();

// Position of a value in a list; 0, the first entry, when it is not there.
int choiceIndex(std::span<const std::string_view> choices, std::string_view value);
int variantIndex(std::string_view wild);
// The variant's name in the form's list, or "wild N" for a number the list does not offer.
std::string variantName(std::string_view wild);

inline constexpr int kMinSeekSliderTop = 4999;
inline constexpr int kMaxSeekSliderTop = 4000;

// The minimum slider moved to `value`: stores the minimum, held below the maximum, and returns
// the position the slider must show.
int moveMinSeek(settings::SeekFormValues& form, double value);
// The maximum slider moved to `value`: stores the maximum, held above the minimum.
int moveMaxSeek(settings::SeekFormValues& form, double value);
std::string minSeekLabel(int minSeek);
std::string maxSeekLabel(int maxSeek);

// Copies every value but the panel segment, which the panel writes straight to the user's values.
void copySeek(settings::SeekFormValues& to, const settings::SeekFormValues& from);

} // namespace corvane::seeks
