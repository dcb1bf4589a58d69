// The small observation board of the Channels tab until the board subsystem's own view takes
// its place: it holds the current game record and draws what that record says plainly, the
// players with their ratings above the position in display orientation, pieces as chess
// figures on the settings' square colours. It takes no input. `appearance` counts shows and
// removals, so an odd value means the board is on screen.
#pragma once

#include <QWidget>

#include <memory>

namespace corvane::session {
class GameState;
}

namespace corvane::settings {
class SharedSettings;
}

namespace corvane::console::ui {

class SmallBoardStandIn : public QWidget {
    Q_OBJECT
public:
    explicit SmallBoardStandIn(QWidget* parent = nullptr);

    void setMygame(std::shared_ptr<session::GameState> game) { mygame_ = std::move(game); }
    const std::shared_ptr<session::GameState>& mygame() const { return mygame_; }
    void setMySettings(const settings::SharedSettings* settings) { mySettings_ = settings; }
    // The square colours follow the settings' scheme at the next drawing.
    void setBackground() { update(); }

    int appearance() const { return appearance_; }
    void setAppearance(int value) { appearance_ = value; }
    bool shown() const { return appearance_ % 2 == 1; }

    // The heading drawn above the squares: game number and players, or that there is no game.
    QString heading() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Double clicks stop here rather than reaching the consoles below.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<session::GameState> mygame_;
    const settings::SharedSettings* mySettings_ = nullptr;
    int appearance_ = 0;
};

} // namespace corvane::console::ui
