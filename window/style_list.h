#pragma once

#include <QComboBox>

namespace bagquote {

// The bag-style drop-down list: items only, no typing. It opens below the closed box, down to a
// fixed depth, with rows one pixel taller than the font.
class StyleList final : public QComboBox {
    Q_OBJECT

public:
    explicit StyleList(QWidget* parent = nullptr);

    void showPopup() override;
};

}  // namespace bagquote
