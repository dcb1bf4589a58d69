// Cuts the server's byte stream into level-2 datagram frames ("\x19(" ... "\x19)") and text lines.
// Works on raw bytes and holds at most kMaxHeld bytes of a line, which it drops past that with a
// diagnostic, resynchronising at the next newline or frame start. A frame of any length is handed
// on with its first kMaxFrameContent content bytes, a field cut open closed again: the rest is
// skipped up to the frame's end, so a long tell or listing arrives cut instead of lost. Text held when a frame starts is flushed as
// a line first, so nothing the server said is glued to or lost in front of a datagram.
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
    // A longer frame keeps this many bytes after its "\x19(" and gets its "\x19)" back.
    static constexpr std::size_t kMaxFrameContent = 19995;
    // The most a frame holds while it arrives: "\x19(", the content and "\x19)". A cut frame
    // may carry two more, the closer of the field the cut fell in.
    static constexpr std::size_t kMaxFrame = kMaxFrameContent + 4;

    void feed(std::string_view bytes, FrameSink& sink);
    // Forgets a half-received frame or line; done at every connect.
    void reset();
    std::size_t held() const { return held_.size(); }

private:
    enum class Mode { Text, Frame, SkipText, CutFrame };

    void byte(char c, FrameSink& sink);
    void textByte(char c, FrameSink& sink);
    void frameByte(char c, FrameSink& sink);
    void flushLine(FrameSink& sink);
    void overflow();
    void emitFrame(FrameSink& sink);
    void emitCutFrame(FrameSink& sink);

    std::string held_;
    Mode mode_ = Mode::Text;
    bool skipSawMarker_ = false;
};

} // namespace corvane::protocol
