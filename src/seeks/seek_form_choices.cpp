/*
 * Serves the seek form's fixed lists from constant tables and applies the slider rules to the form
 * values passed in, keeping no state of its own. Variant lookups share one search by wild number,
 * from which both the row position and the name are taken. A slider move is first compared with
 * the opposite bound, then stored as a whole rating and read back from the form. The tables last
 * as long as the program, so the spans handed out stay valid.
 */
#include "seeks/seek_form_choices.h"

#include "platform/localized.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace corvane::seeks {

namespace {

    constexpr std::array<std::string_view, 21> kTimes { "1", "2", "3", "4", "5", "6", "7", "8", "9",
        "10", "11", "12", "13", "14", "15", "20", "25", "30", "35", "40", "45" };

    constexpr std::array<std::string_view, 22> kIncrements { "0", "1", "2", "3", "4", "5", "6", "7",
        "8", "9", "10", "11", "12", "13", "14", "15", "20", "25", "30", "35", "40", "45" };

    // A row's position is not its wild number: the gaps put wild 7 at position 6 and wild 25 at
    // position 23. Convert through `wild`, never by using the index as the number.
    constexpr std::array<VariantChoice, 28> kVariants { {
        { "Chess", "0" },
        { "1 Shuffle", "1" },
        { "2 Shuffle", "2" },
        { "3 Shuffle", "3" },
        { "4 Shuffle", "4" },
        { "Reversed", "5" },
        { "3 Pawns", "7" },
        { "Advanced", "8" },
        { "2 Kings", "9" },
        { "Pawn Odds", "10" },
        { "Knight Odds", "11" },
        { "12 Rook Odds", "12" },
        { "Queen Odds", "13" },
        { "14 Rook Odds", "14" },
        { "Bishop/Knight", "15" },
        { "Kriegspiel", "16" },
        { "Loser's", "17" },
        { "Power Chess", "18" },
        { "KNNkp", "19" },
        { "Loadgame", "20" },
        { "Thematic", "21" },
        { "Chess 960", "22" },
        { "Crazyhouse", "23" },
        { "3 Checks", "25" },
        { "Giveaway", "26" },
        { "Atomic", "27" },
        { "Shatranj", "28" },
        { "Random Wild", "29" },
    } };

    // Slider positions are whole ratings; a value beyond any rating is held to the slider's span.
    int truncatedRating(double value)
    {
        // Clamping comes before the cast because converting a double outside the range of int is
        // undefined. 1499.9 gives 1499, -3 gives 0 and 6000 gives 4999.
        return static_cast<int>(std::trunc(std::clamp(value, 0.0, double { kMinSeekSliderTop })));
    }

    // The pointer leads into kVariants itself, which lets variantIndex subtract the table's start
    // from it. Numbers are compared as text, so "07" does not find "7".
    const VariantChoice* findVariant(std::string_view wild)
    {
        const auto found = std::find_if(kVariants.begin(), kVariants.end(),
            [wild](const VariantChoice& choice) { return choice.wild == wild; });
        return found == kVariants.end() ? nullptr : &*found;
    }

} // namespace

std::span<const std::string_view> seekTimes()
{
    return kTimes;
}

std::span<const std::string_view> seekIncrements()
{
    return kIncrements;
}

std::span<const VariantChoice> seekVariants()
{
    return kVariants;
}

// "20" is at 15 among the times but at 16 among the increments, which start with "0"; an index
// belongs to the list it came from.
int choiceIndex(std::span<const std::string_view> choices, std::string_view value)
{
    const auto found = std::find(choices.begin(), choices.end(), value);
    return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
}

int variantIndex(std::string_view wild)
{
    const VariantChoice* found = findVariant(wild);
    return found ? static_cast<int>(found - kVariants.data()) : 0;
}

std::string variantName(std::string_view wild)
{
    const VariantChoice* found = findVariant(wild);
    return found ? std::string(found->name) : platform::localized("wild") + " " + std::string(wild);
}

// With a maximum of 1500, a move to 1499.6 stores 1499 and one to 1200.7 stores 1200. The caller
// must put the returned position back on the slider, or it would stand where the finger left it.
int moveMinSeek(settings::SeekFormValues& form, double value)
{
    if (value > form.maxSeek() - 1)
        form.setMinSeek(form.maxSeek() - 1);
    else
        form.setMinSeek(truncatedRating(value));
    return form.minSeek();
}

// With a minimum of 1500, a move to 1500.5 is below 1501 and stores 1501.
int moveMaxSeek(settings::SeekFormValues& form, double value)
{
    if (value < form.minSeek() + 1)
        form.setMaxSeek(form.minSeek() + 1);
    else
        form.setMaxSeek(truncatedRating(value));
    return form.maxSeek();
}

std::string minSeekLabel(int minSeek)
{
    return platform::localized("Min Rating ") + std::to_string(minSeek);
}

std::string maxSeekLabel(int maxSeek)
{
    return platform::localized("Max Rating ") + std::to_string(maxSeek);
}

// Copied value by value, which leaves the target's segment as it was; a value added to the form
// needs its own line here.
void copySeek(settings::SeekFormValues& to, const settings::SeekFormValues& from)
{
    to.setTime(from.time());
    to.setInc(from.inc());
    to.setMinSeek(from.minSeek());
    to.setMaxSeek(from.maxSeek());
    to.setRated(from.rated());
    to.setWild(from.wild());
    to.setFormula(from.formula());
}

} // namespace corvane::seeks
