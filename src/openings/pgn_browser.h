// The PGN browser's state: the list of PGN files of the documents folder under a caption that
// names the folder, the games of one opened file, or an information page (when there is no file,
// or while the user plays a server game). It opens files through the process-wide cache into
// the explorer's PgnFile, installs the six sample files, deletes files of the listing and says
// how to mail the open file. Only files of the listing inside the documents folder are deleted.
// A game of another variant, or one whose FEN chess cannot play on, is listed and not handed to
// the explorer, which plays chess only; the user is told why.
#pragma once

#include "openings/pgn_file.h"
#include "openings/pgn_file_cache.h"
#include "platform/folders.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::openings {

// Why a game is not loaded: an alert's title and its sentence, both empty for a game that is.
struct GameRefusal {
    std::string title;
    std::string sentence;

    bool empty() const { return sentence.empty(); }
};

class PgnBrowser {
public:
    enum class Mode { FileList, GameList, Information };
    enum class Page { NoFiles, PlayingPrompt };

    // `prompt` shows the playing prompt instead of any list.
    PgnBrowser(platform::Folders folders, PgnFile& file, PgnFileCache& cache, bool prompt);

    Mode mode() const { return mode_; }
    Page page() const { return page_; }

    int rowCount() const;
    // A row's texts come from the file, each on one line and cut to a readable length ("…" at
    // the end says it was cut), however long a tag is.
    //
    // The sentence over the list: the information line over the files, the list note over the
    // games.
    std::string caption() const;
    // File list: a file's name with its extension in lower case ("Games.PGN" shows as
    // "Games.pgn"). Game list: the game's players and result ("Game 12, 1-0" for a game without
    // players), and the variant in brackets for a game of another variant than chess.
    std::string rowTitle(int row);
    // Game list: the game's event and date; empty in the file list.
    std::string rowDetail(int row) const;
    // What a screen reader reads of a row, as one entry. Game list: the event, the players, the
    // result and the variant where the row shows one, each said once and each cut on its own
    // ("Wijk aan Zee, Carlsen - Giri, 1/2-1/2"; the game's number instead of players it has none
    // of). File list: the title.
    std::string rowSpoken(int row);
    // Game list of a file with more games than the list keeps: "The first 5,001 of 100,000
    // games are listed."; empty otherwise.
    std::string listNote() const;
    bool rowDeletable(int row) const;
    // Game list: what is said instead of loading a game the explorer cannot play: one of
    // another variant (Chess960 included), or one whose FEN chess cannot play on (men no game
    // brings together, the side not to move in check, fields or counters chess does not read).
    // Empty for a game of chess.
    GameRefusal refusal(int row) const;

    // The file list's buttons: "Get PGN" while only the program's own files are listed (until a
    // file is opened), "Edit" while a file can be deleted. The game list's: "Mail Games".
    bool showsGetButton() const { return mode_ == Mode::FileList && getOffered_; }
    bool showsEditButton() const;
    bool showsMailButton() const { return mode_ == Mode::GameList; }
    // "Back" in the game list, else "Cancel".
    bool cancelGoesBack() const { return mode_ == Mode::GameList; }

    // A file row opens that file's game list.
    bool openRow(int row);
    // Opens any file, such as one handed to the program.
    void openFile(const std::filesystem::path& path);
    // From the game list back to the file list; false elsewhere (the browser then closes).
    bool back();
    // Copies the samples missing from the documents folder and reads the list again. The
    // failure sentence for the user when a sample could not be copied, else empty.
    std::string installSamples();
    // Deletes the file of a row; false for a row outside the list.
    bool deleteRow(int row);

    const std::filesystem::path& currentPath() const { return currentPath_; }
    const std::vector<std::filesystem::path>& files() const { return files_; }

    // "Corvane uses the <documents>/ folder to save PGN."
    std::string informationLine() const;

private:
    // "Game 12" for row 11.
    std::string gameNumber(int row) const;
    // 0 without files, 1 with only the program's own files, 2 with any other.
    int readForFiles();
    // Reads the list again and shows it (the no-files page when it is empty); readForFiles's
    // answer.
    int showFileList();

    platform::Folders folders_;
    PgnFile& file_;
    PgnFileCache& cache_;
    Mode mode_ = Mode::FileList;
    Page page_ = Page::NoFiles;
    bool getOffered_ = false;
    std::vector<std::filesystem::path> files_;
    std::filesystem::path currentPath_;
};

// The text of an information page as HTML.
std::string pgnBrowserPageHtml(PgnBrowser::Page page);

// The program and arguments that open a new mail with the file attached (run without a shell);
// the program is "xdg-email".
struct MailCommand {
    std::string program;
    std::vector<std::string> arguments;
};

MailCommand mailGamesCommand(const std::filesystem::path& file);

} // namespace corvane::openings
