#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace bagquote {

// The engine's texts are UTF-8.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toUtf8(const QString& text) { return text.toStdString(); }

}  // namespace bagquote
