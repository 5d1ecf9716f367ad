// RegexStackEstimate: reads a pattern's structure and adds up the frames the engine's
// recursion can hold for it.
#include "functions/regexstackestimate.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <regex>
#include <vector>

#include "helpers/buildkind.h"

namespace OrvoInterpreter::Functions {

namespace {

// Bytes of the engine's frames for one state of each kind, as measured with g++ 12 for
// each kind of build, with about a tenth to spare. Sanitizers widen frames a great deal,
// and more still once the optimiser merges frames. The unit tests measure them again.
struct FrameBytes {
    double repetition;
    double character;
    double alternative;
    double group;
    double assertion;
    double backReference;
    // The compiler's frames for one level of nested groups.
    double compileLevel;
};

constexpr bool sanitized = Helpers::BuildKind::sanitized;
constexpr bool optimized = Helpers::BuildKind::optimized;

constexpr FrameBytes frameBytes = !optimized ? FrameBytes{352, 160, 160, 288, 160, 368, 1536}
                                  : sanitized ? FrameBytes{944, 688, 1424, 800, 688, 1648, 4096}
                                              : FrameBytes{192, 160, 160, 160, 160, 160, 768};
// A lookahead starts a matcher of its own: its object and the calls that lead into it.
constexpr double lookaheadBytes = 4096;
// Every group adds a state, and the compiler refuses more than this many states, so a
// pattern nested deeper cannot compile. The compiler reads a lookahead by one nested call
// per level before it adds the level's states, so millions of levels would exhaust any
// stack before it counted them: such a pattern is refused here with the compiler's own
// refusal of too many states.
constexpr std::size_t deepestGroups = 100000;

class TooManyStates final : public std::regex_error {
public:
    TooManyStates() : std::regex_error(std::regex_constants::error_space) {}
    const char* what() const noexcept override
    {
        return "Number of NFA states exceeds limit. Please use shorter regex string, or use smaller brace "
               "expression, or make _GLIBCXX_REGEX_STATE_LIMIT larger.";
    }
};

// The bound for one piece of a pattern: what the frames of a path through it can take
// when it consumes some number of characters.
struct Cost {
    double perCharacter = 0;
    double fixed = 0;
    // A lookahead runs a matcher of its own on top of the frames that lead to it, over
    // the rest of the subject; only one runs at a time, so the deepest one is kept
    // apart and added once.
    double lookaheadPerCharacter = 0;
    double lookaheadFixed = 0;
    // Every state's frame once. Along one path the engine enters a repetition's body at
    // most twice at one position, so a pass that consumes nothing holds no state's
    // frame more than four times.
    double states = 0;
    // The fewest characters a pass consumes.
    double shortest = 0;
};

Cost state(double bytes, double consumed)
{
    return Cost{0, bytes, 0, 0, bytes, consumed};
}

Cost sequence(const Cost& first, const Cost& second)
{
    return Cost{std::max(first.perCharacter, second.perCharacter),
                first.fixed + second.fixed,
                std::max(first.lookaheadPerCharacter, second.lookaheadPerCharacter),
                std::max(first.lookaheadFixed, second.lookaheadFixed),
                first.states + second.states,
                first.shortest + second.shortest};
}

// body repeated without bound (*, + and {n,}): each pass adds the repetition's frame
// and the body's frames. A body that consumes something costs that per pass; one that
// may consume nothing may also pass once empty before each consuming pass and twice
// at the end.
Cost repeated(const Cost& body)
{
    const double pass = frameBytes.repetition + body.fixed;
    Cost loop = body;
    loop.states += frameBytes.repetition;
    if (body.shortest > 0) {
        loop.perCharacter += pass / body.shortest;
        loop.fixed = pass;
        return loop;
    }
    const double emptyPass = frameBytes.repetition + std::min(body.fixed, 4 * body.states);
    loop.perCharacter += pass + emptyPass;
    loop.fixed = pass + 2 * emptyPass;
    return loop;
}

// body at most once (? and each optional copy of {n,m}).
Cost optional(const Cost& body)
{
    Cost once = body;
    once.fixed += frameBytes.repetition;
    once.states += frameBytes.repetition;
    once.shortest = 0;
    return once;
}

// body copied count times, as the compiler does for a counted repetition.
Cost copies(const Cost& body, double count)
{
    Cost all = body;
    all.fixed = body.fixed * count;
    all.states = body.states * count;
    all.shortest = body.shortest * count;
    return all;
}

// The alternatives of one group or of the whole pattern, folded as they are read.
struct Alternatives {
    Cost widest;
    double count = 0;

    void add(const Cost& alternative)
    {
        if (count == 0) {
            widest = alternative;
        } else {
            widest.perCharacter = std::max(widest.perCharacter, alternative.perCharacter);
            widest.fixed = std::max(widest.fixed, alternative.fixed);
            widest.lookaheadPerCharacter = std::max(widest.lookaheadPerCharacter, alternative.lookaheadPerCharacter);
            widest.lookaheadFixed = std::max(widest.lookaheadFixed, alternative.lookaheadFixed);
            widest.states += alternative.states;
            widest.shortest = std::min(widest.shortest, alternative.shortest);
        }
        ++count;
    }

    // A path to an alternative passes at most one alternative state per further one.
    Cost result() const
    {
        Cost all = widest;
        all.fixed += (count - 1) * frameBytes.alternative;
        all.states += (count - 1) * frameBytes.alternative;
        return all;
    }
};

enum class GroupKind { whole, capturing, plain, lookahead };

// One open group: its alternatives so far, the terms of the current one and the last
// term, which a quantifier that follows changes.
struct Group {
    GroupKind kind;
    Alternatives alternatives;
    Cost terms;
    Cost last;
    bool hasLast = false;

    explicit Group(GroupKind groupKind) : kind(groupKind) {}

    void term(const Cost& cost)
    {
        endTerm();
        last = cost;
        hasLast = true;
    }

    void endTerm()
    {
        if (hasLast) {
            terms = sequence(terms, last);
            hasLast = false;
        }
    }

    void endAlternative()
    {
        endTerm();
        alternatives.add(terms);
        terms = Cost{};
    }

    Cost close()
    {
        endAlternative();
        Cost inside = alternatives.result();
        switch (kind) {
        case GroupKind::plain:
            return inside;
        case GroupKind::lookahead: {
            Cost assertion = state(frameBytes.assertion, 0);
            assertion.lookaheadPerCharacter = inside.perCharacter + inside.lookaheadPerCharacter;
            assertion.lookaheadFixed = lookaheadBytes + inside.fixed + frameBytes.assertion + inside.lookaheadFixed;
            return assertion;
        }
        case GroupKind::whole:
            inside = sequence(inside, state(frameBytes.assertion, 0)); // the accepting state
            [[fallthrough]];
        case GroupKind::capturing:
            return sequence(sequence(state(frameBytes.group, 0), inside), state(frameBytes.group, 0));
        }
        return inside;
    }
};

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool isHexDigit(char character)
{
    return isDigit(character) || (character >= 'a' && character <= 'f') || (character >= 'A' && character <= 'F');
}

// Walks the pattern with the standard scanner's rules for the ECMAScript grammar.
class Reader {
public:
    explicit Reader(const std::string& patternText) : pattern(patternText) { groups.emplace_back(GroupKind::whole); }

    Cost read()
    {
        while (position < pattern.size()) {
            readToken(pattern[position++]);
        }
        while (groups.size() > 1) {
            closeGroup();
        }
        return groups.back().close();
    }

    // The most groups open at once, the whole pattern counted.
    std::size_t deepestNesting() const { return deepest; }

private:
    const std::string& pattern;
    std::size_t position = 0;
    std::vector<Group> groups;
    std::size_t deepest = 1;

    Group& current() { return groups.back(); }

    bool next(char wanted)
    {
        if (position < pattern.size() && pattern[position] == wanted) {
            ++position;
            return true;
        }
        return false;
    }

    void readToken(char character)
    {
        switch (character) {
        case '\\':
            readEscape();
            break;
        case '(':
            openGroup();
            break;
        case ')':
            if (groups.size() > 1) {
                closeGroup();
            }
            break;
        case '[':
            readBracket();
            current().term(state(frameBytes.character, 1));
            break;
        case '|':
            current().endAlternative();
            break;
        case '^':
        case '$':
            current().term(state(frameBytes.assertion, 0));
            break;
        case '*':
            quantify(repeated, 0);
            break;
        case '+':
            quantify(repeated, 1);
            break;
        case '?':
            quantify(optional, 0);
            break;
        case '{':
            readCount();
            break;
        default:
            current().term(state(frameBytes.character, 1));
        }
    }

    // requiredPasses: how many passes of the body the quantifier requires.
    void quantify(Cost (*shape)(const Cost&), double requiredPasses)
    {
        next('?'); // a lazy quantifier tries the other way first, with the same frames
        Group& group = current();
        if (group.hasLast) {
            const double bodyShortest = group.last.shortest;
            group.last = shape(group.last);
            group.last.shortest = bodyShortest * requiredPasses;
        }
    }

    void openGroup()
    {
        GroupKind kind = GroupKind::capturing;
        if (next('?')) {
            kind = next(':') ? GroupKind::plain : GroupKind::lookahead;
            if (kind == GroupKind::lookahead && position < pattern.size()) {
                ++position; // = or !
            }
        }
        if (groups.size() > deepestGroups) {
            throw TooManyStates();
        }
        groups.emplace_back(kind);
        deepest = std::max(deepest, groups.size());
    }

    void closeGroup()
    {
        const Cost group = current().close();
        groups.pop_back();
        current().term(group);
    }

    void readEscape()
    {
        if (position >= pattern.size()) {
            return;
        }
        const char character = pattern[position++];
        if (character == 'b' || character == 'B') {
            current().term(state(frameBytes.assertion, 0));
        } else if (isDigit(character) && character != '0') {
            --position;
            readNumber(std::regex_constants::error_backref);
            current().term(state(frameBytes.backReference, 0));
        } else {
            skipEscapedCharacter(character);
            current().term(state(frameBytes.character, 1));
        }
    }

    // The rest of an escape that stands for one character: \cX, \xHH and \uHHHH
    // take more than one.
    void skipEscapedCharacter(char character)
    {
        if (character == 'c' && position < pattern.size()) {
            ++position;
        }
        const int hexDigits = character == 'x' ? 2 : character == 'u' ? 4 : 0;
        for (int digit = 0; digit < hexDigits && position < pattern.size() && isHexDigit(pattern[position]); ++digit) {
            ++position;
        }
    }

    // [...], [^...], with [:class:], [.symbol.] and [=class=] inside. The compiler reads
    // no number here.
    void readBracket()
    {
        next('^');
        while (position < pattern.size()) {
            const char character = pattern[position++];
            if (character == ']') {
                return;
            }
            if (character == '\\' && position < pattern.size()) {
                const char escaped = pattern[position++];
                while (isDigit(escaped) && position < pattern.size() && isDigit(pattern[position])) {
                    ++position;
                }
                skipEscapedCharacter(escaped);
            } else if (character == '[' && position < pattern.size() &&
                       (pattern[position] == '.' || pattern[position] == ':' || pattern[position] == '=')) {
                skipClassName(pattern[position++]);
            }
        }
    }

    void skipClassName(char closing)
    {
        const std::size_t end = pattern.find(closing, position);
        position = end == std::string::npos ? pattern.size() : end + 1;
        next(']');
    }

    // {n}, {n,} and {n,m}: the compiler copies the body n times, then adds a
    // repetition of one more copy, or m - n optional copies.
    void readCount()
    {
        const double least = readNumber(std::regex_constants::error_badbrace);
        double most = least;
        bool unbounded = false;
        if (next(',')) {
            unbounded = position >= pattern.size() || !isDigit(pattern[position]);
            most = unbounded ? least : readNumber(std::regex_constants::error_badbrace);
        }
        // Any further digits and commas are the compiler's error, but their numbers
        // may still overflow.
        while (position < pattern.size() && (pattern[position] == ',' || isDigit(pattern[position]))) {
            if (!next(',')) {
                readNumber(std::regex_constants::error_badbrace);
            }
        }
        next('}');
        next('?');
        Group& group = current();
        if (!group.hasLast) {
            return;
        }
        const Cost body = group.last;
        Cost counted = copies(body, least);
        if (unbounded) {
            counted = sequence(counted, repeated(body));
        } else if (most > least) {
            counted = sequence(counted, copies(optional(body), most - least));
        }
        counted.shortest = body.shortest * least;
        group.last = counted;
    }

    // The standard compiler reads the digits of a back-reference or of a counted
    // repetition into a long without checking for overflow, which is undefined
    // behaviour: such a number is refused first, by the regex_error for its kind.
    double readNumber(std::regex_constants::error_type overflowError)
    {
        constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<long>::max());
        std::uint64_t value = 0;
        for (; position < pattern.size() && isDigit(pattern[position]); ++position) {
            const auto digit = static_cast<std::uint64_t>(pattern[position] - '0');
            if (value > (largest - digit) / 10) {
                throw std::regex_error(overflowError);
            }
            value = value * 10 + digit;
        }
        return static_cast<double>(value);
    }
};

} // namespace

RegexStackEstimate::RegexStackEstimate(const std::string& pattern)
{
    Reader reader(pattern);
    const Cost cost = reader.read();
    perCharacter = cost.perCharacter + cost.lookaheadPerCharacter;
    fixed = cost.fixed + cost.lookaheadFixed;
    compiling = frameBytes.compileLevel * static_cast<double>(reader.deepestNesting());
}

} // namespace OrvoInterpreter::Functions
