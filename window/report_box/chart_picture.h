#pragma once

#include <QImage>

#include <string_view>

namespace bagquote {

// An SVG drawing as a picture `scale` times its own size, on white; a null image when the text
// holds no drawing.
QImage svgPicture(std::string_view svg, qreal scale);

}  // namespace bagquote
