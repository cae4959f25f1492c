#pragma once
// The eleven sound cues, numbered like their resources.

#include <cstdint>

namespace zandore {

enum Sound : int16_t {
    sound101 = 101, // a hit above the line in the main draw
    sound102,       // ERASE and AUTO SELECT
    sound103,       // coins inserted
    sound104,       // start-up, and a game that won
    sound105,       // the extra balls are paid
    sound106,       // an extra ball comes to rest
    sound107,       // extra balls falling (looped)
    sound108,       // a spot marked
    sound109,       // the win flash met an error
    sound110,       // extra balls awarded
    sound111,       // a spot missing from a flute that takes extra balls
};

inline constexpr int kFirstSound = sound101;
inline constexpr int kLastSound = sound111;

} // namespace zandore
