#include "protocol/framing.h"

#include "platform/system_log.h"
#include "protocol/tokenizer.h"

#include <algorithm>
#include <cstring>

namespace corvane::protocol {

namespace {

    constexpr std::string_view kPrompt = "aics% ";

    bool isLineEnd(char c)
    {
        return c == '\n';
    }

    // The length of the run of ordinary bytes that starts `bytes`: up to the next marker, and in
    // text also up to the next newline. Searched with memchr, as the bytes are mostly such runs.
    std::size_t runLength(std::string_view bytes, bool inFrame)
    {
        std::size_t end = bytes.size();
        if (!inFrame) {
            if (const void* newline = std::memchr(bytes.data(), '\n', end))
                end = static_cast<std::size_t>(static_cast<const char*>(newline) - bytes.data());
        }
        if (const void* marker = std::memchr(bytes.data(), kFrameMarker, end))
            end = static_cast<std::size_t>(static_cast<const char*>(marker) - bytes.data());
        return end;
    }

} // namespace

void StreamFramer::reset()
{
    held_.clear();
    mode_ = Mode::Text;
    skipSawMarker_ = false;
}

void StreamFramer::feed(std::string_view bytes, FrameSink& sink)
{
    if (held_.capacity() < 4096)
        held_.reserve(4096);
    std::size_t i = 0;
    while (i < bytes.size()) {
        // In text, and inside a frame (not right after a marker, whose next byte may close it),
        // only the marker and the newline mean anything: the run before the next one is copied
        // at once, stopping where a line reaches the prompt's length to look for the prompt.
        const bool inFrame
            = mode_ == Mode::Frame && held_.size() >= 2 && held_.back() != kFrameMarker;
        if (inFrame || mode_ == Mode::Text) {
            const std::size_t run = runLength(bytes.substr(i), inFrame);
            const std::size_t limit = inFrame   ? kMaxFrame
                : held_.size() < kPrompt.size() ? kPrompt.size()
                                                : kMaxHeld;
            const std::size_t n = std::min(run, limit - std::min(limit, held_.size()));
            if (n > 0) {
                held_.append(bytes.data() + i, n);
                i += n;
                if (!inFrame && held_ == kPrompt)
                    held_.clear();
                continue;
            }
            // A marker inside a frame and the byte after it, taken together: they close the
            // frame or quote a field.
            if (inFrame && i + 1 < bytes.size() && held_.size() + 2 <= kMaxFrame) {
                held_.append(bytes.data() + i, 2);
                i += 2;
                if (held_.back() == ')')
                    emitFrame(sink);
                continue;
            }
        } else if (mode_ == Mode::CutFrame && !skipSawMarker_) {
            // The tail of a cut frame matters only from its next marker on.
            const std::size_t marker = bytes.find(kFrameMarker, i);
            if (marker == std::string_view::npos)
                return;
            i = marker;
        }
        byte(bytes[i++], sink);
    }
}

void StreamFramer::byte(char c, FrameSink& sink)
{
    switch (mode_) {
    case Mode::Text:
        textByte(c, sink);
        return;
    case Mode::Frame:
        frameByte(c, sink);
        return;
    case Mode::SkipText:
        // An over-long line ends at its newline; a frame start ends it too.
        if (isLineEnd(c)) {
            mode_ = Mode::Text;
        } else if (c == kFrameMarker) {
            mode_ = Mode::Text;
            textByte(c, sink);
        }
        return;
    case Mode::CutFrame:
        // The tail of an over-long frame is skipped up to its closing "\x19)" ("\x19(" may open
        // a field inside it, so it cannot mark the next frame).
        if (skipSawMarker_ && c == ')')
            emitCutFrame(sink);
        else
            skipSawMarker_ = (c == kFrameMarker);
        return;
    }
}

void StreamFramer::textByte(char c, FrameSink& sink)
{
    if (c == kFrameMarker) {
        // "Reading a frame" begins: whatever text stood in front of it is a line of its own.
        flushLine(sink);
        mode_ = Mode::Frame;
        held_.push_back(c);
        return;
    }
    if (isLineEnd(c)) {
        flushLine(sink);
        return;
    }
    if (held_.size() >= kMaxHeld) {
        overflow();
        return;
    }
    held_.push_back(c);
    if (held_ == kPrompt)
        held_.clear();
}

void StreamFramer::frameByte(char c, FrameSink& sink)
{
    if (held_.size() == 1 && c != '(') {
        // A lone marker that opens no frame: drop it and read on as text.
        platform::systemLog("server stream: stray frame marker dropped");
        held_.clear();
        mode_ = Mode::Text;
        textByte(c, sink);
        return;
    }
    if (held_.size() >= kMaxFrame) {
        // One byte more than a frame holds: it closes now or is cut at its end.
        if (held_.back() == kFrameMarker && c == ')') {
            emitCutFrame(sink);
            return;
        }
        mode_ = Mode::CutFrame;
        skipSawMarker_ = (c == kFrameMarker);
        return;
    }
    held_.push_back(c);
    const std::size_t n = held_.size();
    if (n >= 4 && c == ')' && held_[n - 2] == kFrameMarker)
        emitFrame(sink);
}

void StreamFramer::emitFrame(FrameSink& sink)
{
    sink.onFrame(held_);
    held_.clear();
    mode_ = Mode::Text;
}

void StreamFramer::flushLine(FrameSink& sink)
{
    std::string_view line = held_;
    while (!line.empty() && line.front() == '\r')
        line.remove_prefix(1);
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // A line of fewer than two characters is noise between datagrams.
    if (line.size() >= 2)
        sink.onLine(line);
    held_.clear();
}

void StreamFramer::overflow()
{
    platform::systemLog("server stream: line too long, dropped");
    mode_ = Mode::SkipText;
    held_.clear();
}

void StreamFramer::emitCutFrame(FrameSink& sink)
{
    platform::systemLog("server stream: datagram too long, cut");
    held_.resize(2 + kMaxFrameContent);
    // A cut inside a quoted or grouped field closes it, so the kept part still reads as the
    // datagram it began, with its last field cut short.
    const std::string closer(closerOfOpenField(std::string_view(held_).substr(2)));
    held_ += closer;
    held_.push_back(kFrameMarker);
    held_.push_back(')');
    sink.onFrame(held_);
    held_.clear();
    mode_ = Mode::Text;
    skipSawMarker_ = false;
}

} // namespace corvane::protocol
