#pragma once
// A link opener that answers as told and remembers what it was asked, and
// what the mouse pointer was at that moment.

#include "shell/url.h"

#include <QApplication>
#include <QCursor>
#include <vector>

namespace zandore::test {

class FakeLinkOpener : public LinkOpener {
public:
    bool open(const QUrl& url) override
    {
        opened.push_back(url);
        const QCursor* c = QApplication::overrideCursor();
        pointerAtOpen.push_back(c ? int(c->shape()) : -1);
        return answer;
    }
    int lastError() const override { return code; }

    bool answer = true;
    int code = 0;
    std::vector<QUrl> opened;
    std::vector<int> pointerAtOpen; // -1: no override cursor
};

} // namespace zandore::test
