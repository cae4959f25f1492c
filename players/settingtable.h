#pragma once
// Every choice the computer's user makes, as opposed to a player slot's
// record, declared once: where it is kept, what it holds, what it is when the
// file does not say, what a control may offer and the control's words. The
// store reads and writes through these rows alone, the menus and dialogs take
// their choices and words from them, and the tests walk them. A new setting
// is one row here and its control.
//
// Every row follows the records' rule for text this program did not write
// (anything but the row's written form: a comment after it, "ON", " 5"): the
// file is copied beside itself as a .bak before that text is replaced.

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <limits>
#include <span>

namespace zandore {

// The groups, apart from the records. Not "General": the settings library
// reads a group of that name, in any case, as the file's ungrouped keys, and
// writes it back under another.
inline constexpr char kSettingsGroup[] = "settings";
inline constexpr char kLimitsGroup[] = "limits";
inline constexpr char kWindowGroup[] = "window";

enum class SettingType {
    OnOff,   // "on" or "off"; read in any case, written in lower case
    Count,   // a whole number from 0, in plain digits
    Percent, // a whole number from 0 to 100, in plain digits; a larger one is not read
    // One of the row's words, its value the word's place among them; read in
    // any case, written in lower case.
    Word,
    Number, // a whole number, below 0 too, in plain digits after any minus
};

enum class SettingId {
    Sound,
    KeepCredit,
    RealityCheck,
    LossLimit,
    TimeLimit,
    Motion,
    Volume,
    Contrast,
    FirstRunSeen,
    WindowX,
    WindowY,
    WindowWidth,
    WindowHeight,
    WindowMaximized,
    WindowFullScreen
};

// The value of a Word row the file does not set: the player has not chosen,
// and the desktop's preference holds where it states one.
inline constexpr int kFollowDesktop = -1;

struct SettingRow {
    SettingId id;
    const char* group;
    // A player's own setting is kept per slot, its number after the key:
    // "loss3" for slot 3.
    const char* key;
    bool perSlot;
    SettingType type;
    // What the setting is when the file holds no value this row reads (1 is
    // on for an OnOff row).
    int fallback;
    // The highest a control offers; a higher number in the file is honoured.
    int most;
    // What a control offers, in order; a number the file holds beside these
    // is offered too. Empty: any number up to `most`.
    std::span<const int> choices;
    // The control's words, translated in `context`; `unit` follows a figure
    // ("%1 coins"), with its blank. Null for a setting the game keeps without
    // a control of its own (the window's place).
    const char* context;
    const char* label;
    const char* unit = nullptr;
    // A Word row's written forms, in the order of their values.
    std::span<const char* const> words = {};
};

inline constexpr int kRealityCheckChoices[] = {0, 15, 30, 60};
// The loudest first: a player turning the sound down goes down the list.
inline constexpr int kVolumeChoices[] = {100, 75, 50, 25, 10};
// 0 is the desktop's usual look, 1 the one a player may ask for instead.
inline constexpr const char* kMotionWords[] = {"full", "reduced"};
inline constexpr const char* kContrastWords[] = {"normal", "high"};

inline constexpr std::array kSettingRows{
    SettingRow{.id = SettingId::Sound, .group = kSettingsGroup, .key = "sound", .perSlot = false,
               .type = SettingType::OnOff, .fallback = 1, .most = 1, .choices = {},
               .context = "zandore::Menus", .label = QT_TRANSLATE_NOOP("zandore::Menus", "&Sound")},
    SettingRow{.id = SettingId::KeepCredit, .group = kSettingsGroup, .key = "keepcredit", .perSlot = false,
               .type = SettingType::OnOff, .fallback = 0, .most = 1, .choices = {},
               .context = "zandore::Menus",
               .label = QT_TRANSLATE_NOOP("zandore::Menus", "&Keep Credit Between Runs")},
    // Minutes between reality checks, 0 for none.
    SettingRow{.id = SettingId::RealityCheck, .group = kSettingsGroup, .key = "realitycheck", .perSlot = false,
               .type = SettingType::Count, .fallback = 0, .most = std::numeric_limits<int>::max(),
               .choices = kRealityCheckChoices, .context = "zandore::SittingWindows",
               .label = QT_TRANSLATE_NOOP("zandore::SittingWindows", "&Reality Check...")},
    // Coins of net loss in a sitting, 0 for none.
    SettingRow{.id = SettingId::LossLimit, .group = kLimitsGroup, .key = "loss", .perSlot = true,
               .type = SettingType::Count, .fallback = 0, .most = 100'000'000, .choices = {},
               .context = "zandore::LimitsDialog",
               .label = QT_TRANSLATE_NOOP("zandore::LimitsDialog", "Loss limit (net loss)"),
               //: After a number of coins in a box; its blank keeps them apart.
               .unit = QT_TRANSLATE_NOOP("zandore::LimitsDialog", " coins")},
    // Minutes of a sitting, 0 for none.
    SettingRow{.id = SettingId::TimeLimit, .group = kLimitsGroup, .key = "time", .perSlot = true,
               .type = SettingType::Count, .fallback = 0, .most = 10'000, .choices = {},
               .context = "zandore::LimitsDialog", .label = QT_TRANSLATE_NOOP("zandore::LimitsDialog", "Time limit"),
               //: After a number of minutes in a box; its blank keeps them apart.
               .unit = QT_TRANSLATE_NOOP("zandore::LimitsDialog", " minutes")},
    // Balls that appear in their places instead of falling, and nothing that
    // blinks faster than twice a second; the desktop's when not chosen.
    SettingRow{.id = SettingId::Motion, .group = kSettingsGroup, .key = "motion", .perSlot = false,
               .type = SettingType::Word, .fallback = kFollowDesktop, .most = 1, .choices = {},
               .context = "zandore::Menus", .label = QT_TRANSLATE_NOOP("zandore::Menus", "Reduced &Motion"),
               .words = kMotionWords},
    // Per cent of each sound's recorded loudness.
    SettingRow{.id = SettingId::Volume, .group = kSettingsGroup, .key = "volume", .perSlot = false,
               .type = SettingType::Percent, .fallback = 100, .most = 100, .choices = kVolumeChoices,
               .context = "zandore::Menus", .label = QT_TRANSLATE_NOOP("zandore::Menus", "&Volume"),
               //: After a volume's figure, as in "50%"; write it as your language writes a percentage.
               .unit = QT_TRANSLATE_NOOP("zandore::Menus", "%")},
    // A table drawn in stronger colours; the desktop's when not chosen.
    SettingRow{.id = SettingId::Contrast, .group = kSettingsGroup, .key = "contrast", .perSlot = false,
               .type = SettingType::Word, .fallback = kFollowDesktop, .most = 1, .choices = {},
               .context = "zandore::Menus", .label = QT_TRANSLATE_NOOP("zandore::Menus", "High &Contrast"),
               .words = kContrastWords},
    // On once the first-run card has been closed: a store that was new at
    // this start shows it only while this is off. Its words are the card's
    // title, which Help's button to bring the card back shows too.
    SettingRow{.id = SettingId::FirstRunSeen, .group = kSettingsGroup, .key = "firstrunseen", .perSlot = false,
               .type = SettingType::OnOff, .fallback = 0, .most = 1, .choices = {},
               .context = "zandore::FirstRunCard",
               //: The title of the card that shows a new player the first steps, and the Help box's button that shows it again.
               .label = QT_TRANSLATE_NOOP("zandore::FirstRunCard", "First Steps")},
    // Where the main window stood when last moved or resized: its own area
    // (without the frame) in its normal state, in the desktop's pixels, and
    // whether it was maximised or full screen. A width or height of 0 is
    // none kept: the window opens at the table's own size.
    SettingRow{.id = SettingId::WindowX, .group = kWindowGroup, .key = "x", .perSlot = false,
               .type = SettingType::Number, .fallback = 0, .most = std::numeric_limits<int>::max(), .choices = {},
               .context = nullptr, .label = nullptr},
    SettingRow{.id = SettingId::WindowY, .group = kWindowGroup, .key = "y", .perSlot = false,
               .type = SettingType::Number, .fallback = 0, .most = std::numeric_limits<int>::max(), .choices = {},
               .context = nullptr, .label = nullptr},
    SettingRow{.id = SettingId::WindowWidth, .group = kWindowGroup, .key = "width", .perSlot = false,
               .type = SettingType::Count, .fallback = 0, .most = std::numeric_limits<int>::max(), .choices = {},
               .context = nullptr, .label = nullptr},
    SettingRow{.id = SettingId::WindowHeight, .group = kWindowGroup, .key = "height", .perSlot = false,
               .type = SettingType::Count, .fallback = 0, .most = std::numeric_limits<int>::max(), .choices = {},
               .context = nullptr, .label = nullptr},
    SettingRow{.id = SettingId::WindowMaximized, .group = kWindowGroup, .key = "maximized", .perSlot = false,
               .type = SettingType::OnOff, .fallback = 0, .most = 1, .choices = {},
               .context = nullptr, .label = nullptr},
    SettingRow{.id = SettingId::WindowFullScreen, .group = kWindowGroup, .key = "fullscreen", .perSlot = false,
               .type = SettingType::OnOff, .fallback = 0, .most = 1, .choices = {},
               .context = nullptr, .label = nullptr},
};

constexpr const SettingRow& settingRow(SettingId id) { return kSettingRows[std::size_t(id)]; }

// The rows stand in the order of their ids, so settingRow() is an index.
static_assert([] {
    for (std::size_t i = 0; i < kSettingRows.size(); ++i)
        if (std::size_t(kSettingRows[i].id) != i)
            return false;
    return true;
}());

} // namespace zandore
