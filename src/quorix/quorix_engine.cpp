// The engine's face: set-up calls, book moves and searches of one instance.
#include "quorix/quorix_engine.h"

#include "quorix/fen_position.h"
#include "quorix/search.h"

#include <ctime>

namespace corvane::quorix {

QuorixEngine::QuorixEngine(std::shared_ptr<const EngineBooks> books)
    : books_(std::move(books))
    , search_(std::make_unique<Search>(table_))
{
}

// Defined here, where search.h has made Search a complete type; in the header the unique_ptr could
// not delete it.
QuorixEngine::~QuorixEngine() = default;

void QuorixEngine::setVariant(Variant variant, RuleOptions options)
{
    variant_ = variant;
    options_ = options;
}

bool QuorixEngine::setHashSize(int units)
{
    return table_.resize(units);
}

void QuorixEngine::releaseHashTable()
{
    table_.release();
}

void QuorixEngine::clearHashTable()
{
    table_.clear();
}

void QuorixEngine::setPosition(const GamePosition& position)
{
    root_.setUp(position);
}

bool QuorixEngine::setPosition(std::string_view fen)
{
    return loadFenPosition(root_, fen, variant_);
}

void QuorixEngine::setHistory(GameHistory history)
{
    history_ = std::move(history);
}

std::optional<EngineMove> QuorixEngine::bookMove(std::span<const BookPly> history)
{
    if (!books_)
        return std::nullopt;
    // A generator built anew for each call keeps one book choice from depending on earlier ones:
    // with a fixed seed, the same history always starts from the same random state.
    EngineRandom random;
    random.seed(drawSeed());
    return findBookMove(*books_, variant_, engineIsWhite(), history, random);
}

SearchTicket QuorixEngine::reserveSearch()
{
    return search_->reserveTicket();
}

SearchResult QuorixEngine::search(const ProgressCallback& progress)
{
    return search(SearchTicket {}, progress);
}

SearchResult QuorixEngine::search(const SearchLimits& limits, const ProgressCallback& progress)
{
    return search(SearchTicket {}, limits, progress);
}

SearchResult QuorixEngine::search(SearchTicket ticket, const ProgressCallback& progress)
{
    // The limits are worked out at each call from the current variant and level, so a change to
    // either takes effect at the next search without further set-up.
    return search(ticket, searchLimitsFor(variant_, level_), progress);
}

SearchResult QuorixEngine::search(
    SearchTicket ticket, const SearchLimits& limits, const ProgressCallback& progress)
{
    // Each run is given the root, history, variant and options as they stand now, so the set-up
    // calls must come before it.
    return search_->run(root_, variant_, limits, history_, drawSeed(), progress, ticket, options_);
}

void QuorixEngine::stop(SearchTicket ticket)
{
    search_->stop(ticket);
}

void QuorixEngine::stop()
{
    search_->stopAll();
}

bool QuorixEngine::stopped(SearchTicket ticket) const
{
    return search_->stopped(ticket);
}

std::uint64_t QuorixEngine::drawSeed() const
{
    // Zero means that no seed was set. The clock value advances once a second, so draws within the
    // same second give equal seeds.
    return seed_ ? seed_ : static_cast<std::uint64_t>(std::time(nullptr));
}

} // namespace corvane::quorix
