#pragma once
// Every picture and sound the program embeds, with the size or format it must
// have. The generator in tools/ makes them to this list and a test checks the
// files against it; the windows load them by these names.
//
// Every picture also comes at twice its size as <name>@2x.png, for screens of
// two device pixels to a pixel; the windows pick it on such screens.

#include <array>

namespace zandore::assets {

struct Image {
    const char* name; // assets/images/<name>.png, embedded as ":/pictures/<name>.pix"
    int width;        // pixels
    int height;
};

inline constexpr std::array kImages{
    // Main window
    Image{"icon", 30, 30},
    Image{"extraballs", 100, 70},
    Image{"extraback", 105, 75},
    Image{"goodluck", 200, 30},
    Image{"coins", 100, 70},
    Image{"bet", 60, 30},
    Image{"luckyballs", 92, 52},
    Image{"play10", 90, 30},
    Image{"bet10", 90, 30},
    Image{"play5", 90, 30},
    Image{"bet5", 80, 30},
    Image{"play3", 80, 30},
    Image{"bet2", 80, 30},
    Image{"play1", 90, 30},
    Image{"bet1", 80, 30},
    Image{"win", 80, 30},
    Image{"credit", 110, 30},
    Image{"erase", 100, 70},
    Image{"autoselect", 100, 70},
    Image{"tube", 72, 470},
    Image{"board", 442, 439},
    Image{"banner", 443, 35},
    Image{"nohitblack", 40, 40},
    Image{"nohitwhite", 40, 40},
    Image{"nohit", 40, 40},
    // Ball pictures, by their 1-based place in the list
    Image{"ball1", 40, 40}, // white shaded ball
    Image{"ball2", 40, 40}, // flat red disc (marked cell)
    Image{"ball3", 40, 40}, // red wild ball, blue W
    Image{"ball4", 40, 40}, // yellow-orange extra ball
    Image{"ball5", 40, 40}, // ring of yellow dashes
    Image{"ball6", 40, 40}, // grey ball (unplayed flute)
    Image{"ball7", 40, 40}, // blue wild ball, orange W (unplayed flute)
    // The same seven on a see-through ground, for the balls in the flutes
    Image{"dropball1", 40, 40},
    Image{"dropball2", 40, 40},
    Image{"dropball3", 40, 40},
    Image{"dropball4", 40, 40},
    Image{"dropball5", 40, 40},
    Image{"dropball6", 40, 40},
    Image{"dropball7", 40, 40},
    // Ball-area backdrops: 1 all ten flutes lit, 2 one, 3 three, 4 five
    Image{"flutes1", 526, 467},
    Image{"flutes2", 526, 467},
    Image{"flutes3", 526, 467},
    Image{"flutes4", 526, 467},
    // Options window
    Image{"banknote", 50, 50},
    Image{"fastmoney", 100, 40},
    // About window
    Image{"abouticon", 32, 32},
};

// The scales every picture is drawn at: <name>.png and <name>@2x.png.
inline constexpr std::array kImageScales{1, 2};

// The application icon for the desktop's icon theme, the window icon's
// picture at each size a theme asks for: assets/icons/<size>.png, installed,
// not embedded.
inline constexpr std::array kAppIconSizes{16, 24, 32, 48, 64, 128, 256};

struct Sound {
    int id;           // resource ":/sounds/RESOURCE_ID_<id>.wav"
    int sampleRate;   // Hz
    int bitsPerSample;
    int channels;
    int centiseconds; // length, rounded to hundredths of a second
};

inline constexpr std::array kSounds{
    Sound{101, 44100, 16, 1, 50},
    Sound{102, 11025, 8, 1, 20},
    Sound{103, 22050, 8, 2, 40},
    Sound{104, 44100, 16, 2, 34},
    Sound{105, 44100, 16, 2, 99},
    Sound{106, 44100, 16, 1, 86},
    Sound{107, 11025, 8, 1, 161},
    Sound{108, 11025, 8, 2, 10},
    Sound{109, 11025, 8, 1, 14},
    Sound{110, 11025, 8, 1, 184},
    Sound{111, 44100, 16, 1, 88},
};

} // namespace zandore::assets
