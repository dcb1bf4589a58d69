/*
 * Turns a folder listing and one opened PGN file into the rows, captions and alerts of a screen,
 * with mode_ deciding what a row number refers to. The constructor, back() and installSamples()
 * read the documents folder into files_; openRow() hands one of those paths to openFile(), which
 * switches to the game list and has the cache fill file_. The row methods then read files_ or
 * file_ by that mode and treat a row outside the list as nothing. file_ and cache_ are references,
 * so their owners have to keep them alive as long as the browser.
 */
#include "openings/pgn_browser.h"

#include "openings/board_pgn_record.h"
#include "openings/sample_pgn_files.h"
#include "platform/localized.h"
#include "text/display_text.h"
#include "text/visible_text.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace corvane::openings {

namespace {

    std::string lowerCase(std::string text)
    {
        // std::tolower is undefined for negative values, so the lambda takes an unsigned char:
        // where char is signed, the bytes of a non-ASCII name would otherwise arrive as negative
        // numbers.
        std::transform(text.begin(), text.end(), text.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    // The files the program itself keeps appending to.
    bool programsOwnFile(const std::filesystem::path& path)
    {
        const std::string name = path.filename().string();
        const std::string_view userGames = kUserGamesFileName;
        // The size test comes first because the subtraction would wrap round for a name shorter
        // than the suffix. The user games name has to end the file name, while the other two may
        // stand anywhere in it.
        return (name.size() >= userGames.size()
                   && name.compare(name.size() - userGames.size(), userGames.size(), userGames)
                       == 0)
            || name.find("zivududoza") != std::string::npos
            || name.find("quorixios") != std::string::npos;
    }

    // 100000 as "100,000".
    std::string groupedDigits(std::size_t number)
    {
        std::string digits = std::to_string(number);
        // Works from the right, so a comma put in does not move the places still to come:
        // "1234567" becomes "1234,567" with at 7, then "1,234,567" with at 4, and at 1 ends the
        // loop. Numbers of up to three digits stay as they are.
        for (std::size_t at = digits.size(); at > 3; at -= 3)
            digits.insert(at - 3, ",");
        return digits;
    }

    // Empty parts take their separator with them: "", "A", "", "B" joined by ", " give "A, B".
    // Callers rely on this to pass tags that a game may lack.
    std::string joined(const std::vector<std::string>& parts, std::string_view between)
    {
        std::string text;
        for (const std::string& part : parts) {
            if (part.empty())
                continue;
            if (!text.empty())
                text += between;
            text += part;
        }
        return text;
    }

    // Long enough for any real event, name or file name; a tag of a megabyte would otherwise be
    // drawn and read whole.
    constexpr std::size_t kReadableCharacters = 100;

    // A row's text comes from a file: bytes that are not UTF-8 are read as Latin-1, what would
    // act or break the row (a tag left open over several lines) shows as a stand-in, and a text
    // past a readable length is cut, with "…" to say so.
    std::string shownLine(const std::string& fromFile)
    {
        std::string scratch;
        return text::shortLineText(text::displayText(fromFile, scratch), kReadableCharacters);
    }

} // namespace

PgnBrowser::PgnBrowser(platform::Folders folders, PgnFile& file, PgnFileCache& cache, bool prompt)
    : folders_(std::move(folders))
    , file_(file)
    , cache_(cache)
{
    // The folder is read even when the prompt is shown, and the prompt takes precedence over the
    // no-files page. Without either, mode_ keeps its default, the file list.
    const int found = readForFiles();
    getOffered_ = found == 1;
    if (prompt) {
        mode_ = Mode::Information;
        page_ = Page::PlayingPrompt;
    } else if (found == 0) {
        mode_ = Mode::Information;
        page_ = Page::NoFiles;
    }
}

int PgnBrowser::readForFiles()
{
    files_.clear();
    std::error_code error;
    // A folder that is missing or cannot be read sets error and ends the loop instead of throwing,
    // so the listing holds what was found up to then, possibly nothing.
    for (std::filesystem::directory_iterator entry(folders_.documents, error), end;
         !error && entry != end; entry.increment(error)) {
        // Kept apart from error, so that one entry whose type cannot be read is skipped without
        // ending the scan.
        std::error_code kind;
        if (entry->is_regular_file(kind) && lowerCase(entry->path().extension().string()) == ".pgn")
            files_.push_back(entry->path());
    }
    // A directory is walked in no particular order; sorting gives the rows a stable one.
    std::sort(files_.begin(), files_.end());
    // Has to come before all_of, which is true for an empty range and would answer 1 for a folder
    // without files.
    if (files_.empty())
        return 0;
    return std::all_of(files_.begin(), files_.end(), programsOwnFile) ? 1 : 2;
}

// The bound the row checks of this class use. An information page has no rows, so row 0 is already
// outside there.
int PgnBrowser::rowCount() const
{
    switch (mode_) {
    case Mode::FileList:
        return static_cast<int>(files_.size());
    case Mode::GameList:
        return static_cast<int>(file_.gameCount());
    case Mode::Information:
        return 0;
    }
    return 0;
}

std::string PgnBrowser::informationLine() const
{
    return platform::localized("Corvane uses the ") + folders_.documents.string()
        + platform::localized("/ folder to save PGN.");
}

// An information page gets an empty caption, because listNote() has text for the game list alone.
std::string PgnBrowser::caption() const
{
    return mode_ == Mode::FileList ? informationLine() : listNote();
}

std::string PgnBrowser::rowTitle(int row)
{
    if (row < 0 || row >= rowCount())
        return {};
    if (mode_ == Mode::GameList) {
        const std::string variant = file_.game(row)->variant();
        // Has to run before the names are tested: gameEntry() sets whiteName() and blackName() for
        // this row, and they would otherwise still belong to the row asked for before.
        std::string entry = file_.gameEntry(row, true);
        // Without players a row would be blank, or the bare result of every other game.
        if (file_.whiteName().empty() && file_.blackName().empty())
            entry = joined({ gameNumber(row), file_.game(row)->tagValue("Result") }, ", ");
        return shownLine(entry + (variant.empty() ? "" : " (" + variant + ")"));
    }
    const std::filesystem::path& path = files_[static_cast<std::size_t>(row)];
    // substr(1) drops the dot and cannot throw, since readForFiles() lists a file only when its
    // extension is ".pgn" in some mixture of cases.
    return shownLine(path.stem().string() + "." + lowerCase(path.extension().string().substr(1)));
}

std::string PgnBrowser::gameNumber(int row) const
{
    return platform::localized("Game ") + std::to_string(row + 1);
}

std::string PgnBrowser::rowDetail(int row) const
{
    if (mode_ != Mode::GameList)
        return {};
    return shownLine(file_.detailEntry(row));
}

std::string PgnBrowser::rowSpoken(int row)
{
    // A row outside the game list has no game either and falls through to rowTitle(), which
    // answers it with an empty text.
    const PgnGame* game = mode_ == Mode::GameList ? file_.game(row) : nullptr;
    if (!game)
        return rowTitle(row);
    // Each part is cut on its own, so a long event leaves the players and the result heard.
    std::string players
        = joined({ shownLine(game->tagValue("White")), shownLine(game->tagValue("Black")) }, " - ");
    if (players.empty())
        players = gameNumber(row);
    // Built from the tags and not from gameEntry(), so names may run to kReadableCharacters
    // instead of 20 characters, and a draw keeps its full "1/2-1/2".
    return joined({ shownLine(game->tagValue("Event")), players,
                      shownLine(game->tagValue("Result")), shownLine(game->variant()) },
        ", ");
}

std::string PgnBrowser::listNote() const
{
    // The two counts differ only when PgnFile counted games past kMaxGames without keeping them;
    // with equal counts nothing is left out and there is nothing to say.
    if (mode_ != Mode::GameList || file_.gamesRead() <= file_.gameCount())
        return {};
    return platform::localized("The first ") + groupedDigits(file_.gameCount())
        + platform::localized(" of ") + groupedDigits(file_.gamesRead())
        + platform::localized(" games are listed.");
}

GameRefusal PgnBrowser::refusal(int row) const
{
    const PgnGame* game = mode_ == Mode::GameList ? file_.game(row) : nullptr;
    if (!game)
        return {};
    // The variant is asked first because startProblem() is empty for another variant; by itself it
    // would let such a game pass as playable.
    if (const std::string variant = game->variant(); !variant.empty())
        return { platform::localized("Normal Chess Only"),
            platform::localized("This game's variant is ") + shownLine(variant)
                + platform::localized("; the explorer shows normal chess only.") };
    if (const std::string problem = game->startProblem(); !problem.empty())
        return { platform::localized("Unplayable Position"),
            platform::localized("This game's FEN cannot be set up: ") + problem + "." };
    return {};
}

bool PgnBrowser::rowDeletable(int row) const
{
    return mode_ == Mode::FileList && row >= 0 && row < rowCount();
}

bool PgnBrowser::showsEditButton() const
{
    return mode_ == Mode::FileList && !files_.empty();
}

bool PgnBrowser::openRow(int row)
{
    // rowDeletable() serves here as the test for a row of the file list, so the index below is in
    // range and a game row is turned down.
    if (!rowDeletable(row))
        return false;
    openFile(files_[static_cast<std::size_t>(row)]);
    return true;
}

void PgnBrowser::openFile(const std::filesystem::path& path)
{
    // Cleared here and set again by back(), which judges the folder afresh.
    getOffered_ = false;
    mode_ = Mode::GameList;
    currentPath_ = path;
    // The mode is already GameList, so a file that cannot be read shows as a game list without
    // rows.
    cache_.open(file_, path);
}

bool PgnBrowser::back()
{
    if (mode_ != Mode::GameList)
        return false;
    // The listing is read again on the way back, so files that came or went while the games were
    // shown are taken into account.
    getOffered_ = showFileList() == 1;
    return true;
}

int PgnBrowser::showFileList()
{
    const int found = readForFiles();
    mode_ = found == 0 ? Mode::Information : Mode::FileList;
    // Also replaces the playing prompt, so that an empty folder is shown with the page that
    // explains how files get there.
    page_ = Page::NoFiles;
    return found;
}

std::string PgnBrowser::installSamples()
{
    std::string failure;
    installSamplePgnFiles(folders_.resources, folders_.documents, &failure);
    // Runs whether or not failure was filled, so samples that did get copied appear in the list.
    showFileList();
    return failure;
}

bool PgnBrowser::deleteRow(int row)
{
    if (!rowDeletable(row))
        return false;
    // A copy, because erasing the row below destroys the element that a reference would point to.
    const std::filesystem::path path = files_[static_cast<std::size_t>(row)];
    // Without this a new file saved later under the same path would show the deleted file's games
    // from the cache.
    cache_.forget(path);
    // Later rows move up by one, so row numbers a caller still holds from before are out of date.
    files_.erase(files_.begin() + row);
    std::error_code error;
    std::filesystem::remove(path, error);
    return true;
}

std::string pgnBrowserPageHtml(PgnBrowser::Page page)
{
    using platform::localized;
    // The texts go into the markup unescaped, so they must not contain characters that HTML reads
    // as its own. An empty third text leaves its paragraph out.
    const auto html
        = [](const std::string& first, const std::string& second, const std::string& third) {
              std::string body = "<p>" + first + "</p><p>" + second + "</p>";
              if (!third.empty())
                  body += "<p>" + third + "</p>";
              return "<html><head><meta name=\"viewport\" content=\"width=device-width, "
                     "initial-scale=1.0\"></head><body><font size=\"+2\">"
                  + body + "</font></body></html>";
          };
    if (page == PgnBrowser::Page::PlayingPrompt)
        return html(localized("While playing the user can only open Pgn files in this view."),
            localized("After dismissing this prompt go to the Action menu button on right side "
                      "to select Open Pgn. The move arrows will work but variations cannot be "
                      "tried nor will analyze work.  DAZ Board button on left side will return "
                      "to DAZ Board."),
            {});
    return html(localized("No Pgn files have been opened by this App."),
        localized("A PGN file for played games as of version 2.00 will show here. Right-click "
                  "on games in game lists in console like history has a 'save to Pgn' "
                  "option."),
        localized("To read a PGN file here, open it with Corvane Chess from your file manager "
                  "or mail program, or copy it into the program's documents folder."));
}

MailCommand mailGamesCommand(const std::filesystem::path& file)
{
    // The path is an argument of its own, so blanks or quotes in a file name need no escaping.
    return { "xdg-email",
        { "--subject", platform::localized("PGN file mailed from Corvane Chess"), "--attach",
            file.string() } };
}

} // namespace corvane::openings
