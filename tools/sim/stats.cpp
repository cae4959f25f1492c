// zandore-sim --stats: the Statistics window's figures for a history file,
// one key=value a line.

#include "tools/sim/stats.h"

#include "players/history.h"
#include "players/historystats.h"
#include "players/safefile.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace zandore {
namespace {

// Reads a whole history file, keeps the lines that parse as games and prints the statistics worked
// out from them. statsMain() checks the arguments, loads the bytes, gathers the records and gives
// them to print() in a single call, so nothing reaches standard output unless the file was read.
// Failures go through refuse(), which returns the exit code.
constexpr int kDone = 0;
constexpr int kCannotRead = 1;
constexpr int kBadArguments = 2;

int refuse(int code, const std::string& why)
{
    std::fprintf(stderr, "zandore-sim: %s\n", why.c_str());
    if (code == kBadArguments)
        std::fputs("usage: zandore-sim --stats FILE\n", stderr);
    return code;
}

std::string readFailure(const FileResult& r)
{
    switch (r.kind) {
    case FileResult::Kind::Missing: return "no such file";
    case FileResult::Kind::NotAFile: return "it is not a regular file";
    case FileResult::Kind::TooLarge:
        return "it is too large to be a history file (over " + std::to_string(kLargestHistory / (1024 * 1024)) + " MB)";
    // An error number of 0 gets words of its own, since strerror(0) describes no error.
    default: return r.error != 0 ? std::strerror(r.error) : "it could not be read";
    }
}

void print(const HistoryStatistics& s)
{
    std::printf("games=%d\nflutes=%lld\nskipped=%d\nunmatched=%d\n", s.games, (long long)s.counts.flutes, s.skipped,
                s.unmatched);
    for (int n = 1; n <= kBoardNumbers; ++n)
        std::printf("drawn_%d=%lld\n", n, (long long)s.counts.drawn[std::size_t(n)]);
    std::printf("expected=%.4f\n", s.counts.expected());
    // The test may be absent; its three keys are then left out rather than printed as zeros, so a
    // reader of the output must not count on them.
    if (s.test)
        std::printf("chi2=%.6f\ndf=%d\np=%.6g\n", s.test->chi2, s.test->df, s.test->p);
    std::printf("wild=%lld\nwild_expected=%.4f\n", (long long)s.counts.wild, s.counts.wildExpected());
    for (int spots : s.spotCounts()) {
        const SpotReturn& r = s.returns[std::size_t(spots)];
        const auto percent = r.percent();
        const auto range = returnRange(spots, r);
        // A spot count lacking either its return or its range is skipped whole, so the four return
        // keys for a count appear together or not at all.
        if (!percent || !range)
            continue;
        std::printf("return_%d=%.4f\nreturn_%d_expected=%.4f\nreturn_%d_low=%.4f\nreturn_%d_high=%.4f\n", spots,
                    *percent, spots, range->expected, spots, range->low, spots, range->high);
    }
}

} // namespace

bool wantsStats(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--stats")
            return true;
    return false;
}

int statsMain(int argc, char** argv)
{
    // Exactly the program's name, --stats and FILE, in that order. wantsStats() accepts --stats in
    // any position, so "FILE --stats" gets this far and is refused here.
    if (argc != 3 || std::string_view(argv[1]) != "--stats")
        return refuse(kBadArguments, "--stats takes a FILE and nothing else");
    const std::string file = argv[2];
    if (file.empty())
        return refuse(kBadArguments, "--stats needs a FILE, not an empty name");
    // As --replay reads it: a regular file alone, no larger than a history.
    QByteArray bytes;
    if (const FileResult r = readFileSafely(QString::fromLocal8Bit(file.c_str()), bytes, kLargestHistory); !r.ok())
        return refuse(kCannotRead, "cannot read " + file + ": " + readFailure(r));

    // Every line the history would read; a damaged line is no game, as in
    // the game's own History window.
    std::vector<GameRecord> games;
    // Trimming takes off the carriage return of a CRLF file. Lines that do not parse never reach
    // historyStatistics(), so the skipped figure does not include them.
    for (const QByteArray& line : bytes.split('\n'))
        if (auto g = readHistoryLine(line.trimmed()))
            games.push_back(std::move(*g));
    print(historyStatistics(games));
    // Output may still sit in the buffer, so a full disk might show only at this flush.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return refuse(kCannotRead, "cannot write the figures");
    return kDone;
}

} // namespace zandore
