#pragma once

#include "window/link_opener.h"

namespace bagquote {

// Opens an address with the desktop's default handler for its kind; when that fails, gives it to
// the system's web browser (Debian's x-www-browser, the program registered for HTML documents).
class DesktopLinkOpener final : public LinkOpener {
public:
    bool open(const QString& target) override;
};

}  // namespace bagquote
