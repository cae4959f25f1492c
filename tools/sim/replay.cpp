// zandore-sim --replay: one game of a history file drawn again through the
// engine from its seed, printed, and compared with what the file recorded.

#include "tools/sim/replay.h"

#include "engine/replay.h"
#include "players/history.h"
#include "players/safefile.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace zandore {
namespace {

// Turns a --replay command line into one line of a history file, draws that game again from its
// recorded seed and reports whether the outcome matches. replayMain() works in stages that each
// need the one before: arguments, file, line, record, replay. The first stage that fails goes
// through refuse() and ends the run with its exit code. print() and firstDifference() are called
// only once there is both a record and a result, so they may rely on the record having its seed.
// The figures go to standard output, messages to standard error.
constexpr int kSame = 0;
constexpr int kDiffers = 1;
constexpr int kBadArguments = 2;
constexpr int kCannotReplay = 3;


// Hands the code back so that a caller can refuse and return in one statement. The usage line
// follows wrong arguments alone, since it would not help with a file or a game that cannot be
// replayed.
int refuse(int code, const std::string& why)
{
    std::fprintf(stderr, "zandore-sim: %s\n", why.c_str());
    if (code == kBadArguments)
        std::fputs("usage: zandore-sim --replay FILE [--game N]\n", stderr);
    return code;
}

// A line number: 1 is the file's first line, -1 its last.
bool lineNumber(std::string_view text, long long& out)
{
    // The sign comes off first, so "-12" goes through the loop as "12" and is negated at the end,
    // while "--5" and "+5" fail the digit test.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    // Nine digits at most keep v at or below 999999999, so the arithmetic below cannot overflow.
    if (text.empty() || text.size() > 9)
        return false;
    long long v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    // Zero is refused, "-0" too: replayMain() uses 0 to mean that no --game was given.
    if (v == 0)
        return false;
    out = negative ? -v : v;
    return true;
}

std::string hex(uint64_t v)
{
    // Sixteen digits and the closing zero byte. Leading zeros are kept, so 255 prints as
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

const char* yesNo(bool b) { return b ? "yes" : "no"; }

void print(const GameRecord& r, const GameResult& g)
{
    std::printf("seed=%s\nwildcount=%d\nspots=", hex(r.replay->seed).c_str(), r.replay->wildcount);
    for (std::size_t i = 0; i < r.spots.size(); ++i)
        std::printf("%s%d", i ? " " : "", r.spots[i]);
    std::printf("\nbet=%d\nflutes=%zu\n", r.bet, g.flutes.size());
    for (std::size_t f = 0; f < g.flutes.size(); ++f) {
        const FluteResult& fr = g.flutes[f];
        std::printf("flute_%zu_rows=", f + 1);
        // The rows are read from index 1. Nothing goes before row 1, the bar goes before the first
        // row past kMainRows, and a space before the others.
        for (int row = 1; row <= kRows; ++row) {
            const int b = fr.rows[std::size_t(row)];
            std::printf(row == 1 ? "" : row == kMainRows + 1 ? " | " : " ");
            if (b == kWildBall)
                std::printf("W");
            else
                std::printf("%d", b);
        }
        std::printf("\nflute_%zu_hits=%d\nflute_%zu_wild=%s\nflute_%zu_extra_balls=%s\nflute_%zu_won=%d\n", f + 1,
                    fr.hits, f + 1, yesNo(fr.wild), f + 1, yesNo(fr.extraballs), f + 1, int(fr.won));
    }
    std::printf("won=%d\ndraw=%s\n", int(g.won), hex(g.digest).c_str());
}

// The first way the replay differs from the record, in the order printed,
// the numbers drawn first; empty when it does not.
std::string firstDifference(const GameRecord& r, const GameResult& g)
{
    const auto differs = [](const std::string& what, const std::string& recorded, const std::string& replayed) {
        return what + ": recorded " + recorded + ", replayed " + replayed;
    };
    // A different digest ends the comparison here: the message shows both digests but cannot tell
    // which number changed, and the flutes are not looked at.
    if (r.replay->digest != g.digest)
        return differs("the numbers drawn (draw)", hex(r.replay->digest), hex(g.digest));
    // Walks the replay's flutes and reads the record's at the same index, so the record must hold
    // at least as many.
    for (std::size_t i = 0; i < g.flutes.size(); ++i) {
        const FluteRecord& a = r.flutes[i];
        const FluteResult& b = g.flutes[i];
        const std::string flute = "flute " + std::to_string(i + 1) + " ";
        if (a.hits != b.hits)
            return differs(flute + "hits", std::to_string(a.hits), std::to_string(b.hits));
        if (a.wild != b.wild)
            return differs(flute + "wild ball", yesNo(a.wild), yesNo(b.wild));
        if (a.extraballs != b.extraballs)
            return differs(flute + "extra balls", yesNo(a.extraballs), yesNo(b.extraballs));
        if (a.won != b.won)
            return differs(flute + "coins won", std::to_string(a.won), std::to_string(b.won));
    }
    if (r.won != g.won)
        return differs("coins won", std::to_string(r.won), std::to_string(g.won));
    return {};
}

} // namespace

bool wantsReplay(int argc, char** argv)
{
    // Looks at values as well as options, because main() asks this before parse(), which would
    // stop at --replay as an unknown option.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--replay")
            return true;
    return false;
}

int replayMain(int argc, char** argv)
{
    std::string file;
    long long wanted = 0; // 0: the last game
    // Kept apart from the name, so an empty FILE still counts as given: a second --replay is
    // caught, and the empty name gets its own message.
    bool fileSeen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg != "--replay" && arg != "--game")
            return refuse(kBadArguments, "--replay takes no '" + std::string(arg) + "'");
        if ((arg == "--replay" && fileSeen) || (arg == "--game" && wanted != 0))
            return refuse(kBadArguments, std::string(arg) + " is given twice");
        if (i + 1 >= argc)
            return refuse(kBadArguments, std::string(arg) + (arg == "--replay" ? " needs a FILE" : " needs a value"));
        // The next argument is the value whatever it looks like: in "--replay --game 3", --game
        // becomes the file name and 3 is then refused.
        const std::string_view value = argv[++i];
        if (arg == "--replay") {
            file = value;
            fileSeen = true;
        } else if (!lineNumber(value, wanted)) {
            return refuse(kBadArguments, "--game must be a line number, 1 for the first, -1 for the last, not '"
                                             + std::string(value) + "'");
        }
    }
    if (!fileSeen)
        return refuse(kBadArguments, "--game goes with --replay FILE");

    if (file.empty())
        return refuse(kBadArguments, "--replay needs a FILE, not an empty name");

    // Only a regular file, opened without waiting on a pipe, and no larger
    // than the game would read of a history: anything else is refused at once.
    QByteArray bytes;
    switch (const FileResult read = readFileSafely(QString::fromLocal8Bit(file.c_str()), bytes, kLargestHistory); read.kind) {
    case FileResult::Kind::Ok:
        break;
    case FileResult::Kind::Missing:
        return refuse(kCannotReplay, "cannot read " + file + ": no such file");
    case FileResult::Kind::NotAFile:
        return refuse(kCannotReplay, "cannot read " + file + ": it is not a regular file");
    case FileResult::Kind::TooLarge:
        return refuse(kCannotReplay, file + " is too large to be a history file (over "
                                         + std::to_string(kLargestHistory / (1024 * 1024)) + " MB)");
    default:
        return refuse(kCannotReplay, "cannot read " + file + ": " + std::strerror(read.error));
    }
    // A file ending in a newline splits into one empty piece too many. Dropping it makes -1 the
    // last real line, and leaves an empty file with no lines at all.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    long long n = wanted;
    if (n == 0) {
        // Without --game, blank lines at the end are passed over. A line asked for by number is
        // taken as it is, so -1 may name a blank one.
        n = lines.size();
        while (n > 0 && lines[qsizetype(n - 1)].trimmed().isEmpty())
            --n;
        if (n == 0)
            return refuse(kCannotReplay, file + " holds no game");
    } else if (n < 0) {
        // With 5 lines, -1 becomes 5 and -5 becomes 1; -6 becomes 0 and is refused by the range
        // check below.
        n += lines.size() + 1;
    }
    if (n < 1 || n > lines.size())
        return refuse(kCannotReplay, file + " has no line " + std::to_string(wanted) + ": it has "
                                         + std::to_string(lines.size()) + " lines");
    const std::string where = "line " + std::to_string(n) + " of " + file;

    const std::optional<GameRecord> record = readHistoryLine(lines[qsizetype(n - 1)]);
    if (!record)
        return refuse(kCannotReplay, where + " is not a game the history can read");
    if (!record->replay)
        return refuse(kCannotReplay, where + " has no seed: the game was kept before games recorded their seeds, "
                                             "so it cannot be replayed");
    // Must stay after the seed check above, since the order made from the record is dereferenced
    // here without a test of its own.
    const std::optional<GameResult> result = replayGame(*replayOrderOf(*record));
    if (!result)
        return refuse(kCannotReplay, where + " is no game the table could have played (its spots or bet)");

    std::printf("line=%lld\n", n);
    print(*record, *result);
    const std::string difference = firstDifference(*record, *result);
    std::printf("result=%s\n", difference.empty() ? "same as recorded" : ("differs: " + difference).c_str());
    // Flushed before the verdict is returned, because main() passes this exit code on without
    // checkWritten(): a failed write must end in 3, not in 0 or 1.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return refuse(kCannotReplay, "cannot write the replay");
    if (!difference.empty()) {
        std::fprintf(stderr, "zandore-sim: %s differs from its replay: %s\n", where.c_str(), difference.c_str());
        return kDiffers;
    }
    return kSame;
}

} // namespace zandore
