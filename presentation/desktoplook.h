#pragma once
// What the desktop says of how its user wants things shown: less motion,
// more contrast. Asked once the game is on screen, and followed as the
// desktop changes its mind; a desktop that says nothing leaves the game's own
// look. Start-up hands the window the system's reader, tests a fake.

#include <QObject>
#include <optional>

namespace zandore {

// Each preference as the desktop states it; none where it states nothing.
struct DesktopLook {
    std::optional<bool> reducedMotion = std::nullopt;
    std::optional<bool> highContrast = std::nullopt;
    bool operator==(const DesktopLook&) const = default;
};

class DesktopPreferences : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // What is known so far: nothing until ask() has had its answers.
    virtual DesktopLook look() const = 0;
    // Starts asking the desktop, without waiting for its answers; changed()
    // follows once they have changed look(), and whenever the desktop
    // changes a preference later. Asking again does nothing.
    virtual void ask() = 0;

signals:
    void changed();
};

// The player's choice where there is one, else the desktop's, else the
// game's own look (false).
inline bool followed(std::optional<bool> chosen, std::optional<bool> desktop)
{
    return chosen ? *chosen : desktop.value_or(false);
}

} // namespace zandore
