// Cuts the server's byte stream into level-2 datagram frames ("\x19(" ... "\x19)") and text lines.
// Works on raw bytes; holds at most kMaxHeld bytes and drops anything longer with a diagnostic,
// resynchronising at the next newline or frame start (an over-long line) or at the frame's end
// (an over-long frame). Text held when a frame starts is flushed as a line first, so nothing the
// server said is glued to or lost in front of a datagram. A frame is never cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::protocol {

inline constexpr char kFrameMarker = '\x19';

class FrameSink {
public:
    virtual ~FrameSink() = default;
    // A whole frame, both markers included; valid only during the call.
    virtual void onFrame(std::string_view frame) = 0;
    // A line of at least two characters, carriage returns and the newline removed.
    virtual void onLine(std::string_view line) = 0;
};

class StreamFramer {
public:
    static constexpr std::size_t kMaxHeld = 50000;

    void feed(std::string_view bytes, FrameSink& sink);
    // Forgets a half-received frame or line; done at every connect.
    void reset();
    std::size_t held() const { return held_.size(); }

private:
    enum class Mode { Text, Frame, SkipText, SkipFrame };

    void byte(char c, FrameSink& sink);
    void textByte(char c, FrameSink& sink);
    void frameByte(char c, FrameSink& sink);
    void flushLine(FrameSink& sink);
    void overflow();

    std::string held_;
    Mode mode_ = Mode::Text;
    bool skipSawMarker_ = false;
};

} // namespace corvane::protocol
