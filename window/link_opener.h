#pragma once

#include <QString>

namespace bagquote {

// Hands an address to the desktop. Says whether the desktop took it.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const QString& target) = 0;

protected:
    LinkOpener() = default;
    LinkOpener(const LinkOpener&) = default;
    LinkOpener& operator=(const LinkOpener&) = default;
};

}  // namespace bagquote
