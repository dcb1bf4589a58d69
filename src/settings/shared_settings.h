// The one settings object of the process: every user preference with the fixed limits and tables
// that go with it. What the server said of the user in the present session is not here but in
// session::SessionState, which the connection owns; what a screen remembers while the program
// runs stays with its screen, and the analysis engine's flags with the engine. It holds values
// only; SettingsStorage loads the stored preferences into it and saves them, and no setter saves.
// Readers share the one instance and never copy it.
#pragma once

#include "platform/color.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::settings {

class SharedSettings {
public:
    SharedSettings();

    SharedSettings(const SharedSettings&) = delete;
    SharedSettings& operator=(const SharedSettings&) = delete;

    // Fixed limits and numbering.
    static constexpr double fontMaxSize() { return 48; }
    static constexpr double fontMinSize() { return 7; }
    static constexpr int boardColorMax() { return 7; }
    static constexpr int boardBackgroundMax() { return 10; }
    static constexpr int fantasy_pieces() { return 1; }
    static constexpr int spatial_pieces() { return 2; }
    static constexpr int eyes_pieces() { return 3; }
    static constexpr int merida_pieces() { return 4; }
    static constexpr int alpha_pieces() { return 5; }
    static constexpr int uscf_pieces() { return 6; }
    static constexpr int merida2_pieces() { return 7; }
    static constexpr int alpha2_pieces() { return 8; }
    static constexpr int uscf2_pieces() { return 9; }
    static constexpr int maxPieces() { return 9; }

    // Console and screen preferences.
    double fontSize() const { return fontSize_; }
    void setFontSize(double value) { fontSize_ = value; }
    bool showStatusBar() const { return showStatusBar_; }
    void setShowStatusBar(bool value) { showStatusBar_ = value; }
    bool lockScreen() const { return lockScreen_; }
    void setLockScreen(bool value) { lockScreen_ = value; }
    bool showPopups() const { return showPopups_; }
    void setShowPopups(bool value) { showPopups_ = value; }
    bool tellsInGameConsole() const { return tellsInGameConsole_; }
    void setTellsInGameConsole(bool value) { tellsInGameConsole_ = value; }
    bool notifyInGameConsole() const { return notifyInGameConsole_; }
    void setNotifyInGameConsole(bool value) { notifyInGameConsole_ = value; }
    bool channelsInGameConsole() const { return channelsInGameConsole_; }
    void setChannelsInGameConsole(bool value) { channelsInGameConsole_ = value; }
    bool timeStampChat() const { return timeStampChat_; }
    void setTimeStampChat(bool value) { timeStampChat_ = value; }
    bool useChannelsList() const { return useChannelsList_; }
    void setUseChannelsList(bool value) { useChannelsList_ = value; }
    bool showControlBar() const { return showControlBar_; }
    void setShowControlBar(bool value) { showControlBar_ = value; }

    // Board preferences. boardColorType 0 is the custom pair, n from 1 to 7 fixed scheme n - 1.
    const platform::Color& lightSquareColor() const { return lightSquareColor_; }
    void setLightSquareColor(platform::Color value) { lightSquareColor_ = value; }
    const platform::Color& darkSquareColor() const { return darkSquareColor_; }
    void setDarkSquareColor(platform::Color value) { darkSquareColor_ = value; }
    int pieceType() const { return pieceType_; }
    void setPieceType(int value) { pieceType_ = value; }
    int boardColorType() const { return boardColorType_; }
    void setBoardColorType(int value) { boardColorType_ = value; }
    int boardBackground() const { return boardBackground_; }
    void setBoardBackground(int value) { boardBackground_ = value; }
    const std::vector<platform::Color>& boardLightSquareColors() const
    {
        return boardLightSquareColors_;
    }
    const std::vector<platform::Color>& boardDarkSquareColors() const
    {
        return boardDarkSquareColors_;
    }
    // The square colours that boardColorType selects; a type outside 1..7 uses the custom pair.
    platform::Color currentLightSquareColor() const;
    platform::Color currentDarkSquareColor() const;
    int largeObservedBoards() const { return largeObservedBoards_; }
    void setLargeObservedBoards(int value) { largeObservedBoards_ = value; }
    bool splitBoard() const { return splitBoard_; }
    void setSplitBoard(bool value) { splitBoard_ = value; }

    // Playing and sounds.
    bool dragMove() const { return dragMove_; }
    void setDragMove(bool value) { dragMove_ = value; }
    bool preMove() const { return preMove_; }
    void setPreMove(bool value) { preMove_ = value; }
    bool autoQueen() const { return autoQueen_; }
    void setAutoQueen(bool value) { autoQueen_ = value; }
    bool gameSounds() const { return gameSounds_; }
    void setGameSounds(bool value) { gameSounds_ = value; }
    bool otherSounds() const { return otherSounds_; }
    void setOtherSounds(bool value) { otherSounds_ = value; }
    bool observationSounds() const { return observationSounds_; }
    void setObservationSounds(bool value) { observationSounds_ = value; }

    // Log-on preferences.
    bool sendILoggedOn() const { return sendILoggedOn_; }
    void setSendILoggedOn(bool value) { sendILoggedOn_ = value; }
    bool saveNamePass() const { return saveNamePass_; }
    void setSaveNamePass(bool value) { saveNamePass_ = value; }
    bool agreedToEula() const { return agreedToEula_; }
    void setAgreedToEula(bool value) { agreedToEula_ = value; }
    // A guest is never locked; a member is locked until the chat policy has been agreed.
    bool lockChat(bool guest) const { return !guest && !agreedToEula_; }
    // Records the opposite as agreement, whoever is logged on.
    void setLockChat(bool value) { agreedToEula_ = !value; }

    // The channel list: display rows and the value each row stands for, always of equal length.
    const std::vector<std::string>& channels() const { return channels_; }
    void setChannels(std::vector<std::string> value) { channels_ = std::move(value); }
    const std::vector<std::string>& commands() const { return commands_; }
    void setCommands(std::vector<std::string> value) { commands_ = std::move(value); }
    // The server's name of its radio-show channel, which the channel list's row of channel 165
    // shows after "165 "; setting it renames that row.
    const std::string& radioChannelName() const { return radioChannelName_; }
    void setRadioChannelName(std::string value);

    // Offline play, the explorer and engine analysis.
    bool enginePlay() const { return enginePlay_; }
    void setEnginePlay(bool value) { enginePlay_ = value; }
    bool showCoordinates() const { return showCoordinates_; }
    bool showLegalMoves() const { return showLegalMoves_; }
    void setShowLegalMoves(bool value) { showLegalMoves_ = value; }
    bool showThinking() const { return showThinking_; }
    void setShowThinking(bool value) { showThinking_ = value; }
    bool showBookMoves() const { return showBookMoves_; }
    bool announceEmpty() const { return announceEmpty_; }
    int openingStatsColorType() const { return openingStatsColorType_; }

private:
    void setLists();
    void setBoardColors();

    std::vector<std::string> channels_;
    std::vector<std::string> commands_;
    double fontSize_ = 22;
    bool agreedToEula_ = false;
    platform::Color lightSquareColor_ { 220, 240, 255, 255 };
    platform::Color darkSquareColor_ { 14, 114, 199, 255 };
    bool gameSounds_ = true;
    bool otherSounds_ = true;
    bool observationSounds_ = false;
    bool showStatusBar_ = true;
    bool sendILoggedOn_ = false;
    bool saveNamePass_ = true;
    bool lockScreen_ = true;
    bool dragMove_ = true;
    int largeObservedBoards_ = 3;
    bool preMove_ = false;
    bool autoQueen_ = true;
    bool enginePlay_ = true;
    bool showControlBar_ = false;
    int pieceType_ = alpha_pieces();
    int boardBackground_ = 9;
    int boardColorType_ = 7;
    std::vector<platform::Color> boardLightSquareColors_;
    std::vector<platform::Color> boardDarkSquareColors_;
    bool useChannelsList_ = true;
    std::string radioChannelName_ = "Radio Show";
    bool showCoordinates_ = false;
    bool showLegalMoves_ = true;
    bool showThinking_ = false;
    bool showBookMoves_ = false;
    bool announceEmpty_ = true;
    int openingStatsColorType_ = 0;
    bool showPopups_ = true;
    bool tellsInGameConsole_ = false;
    bool notifyInGameConsole_ = false;
    bool splitBoard_ = false;
    bool channelsInGameConsole_ = false;
    bool timeStampChat_ = true;
};

} // namespace corvane::settings
