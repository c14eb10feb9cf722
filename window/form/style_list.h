#pragma once

#include <QComboBox>

#include <memory>

namespace bagquote {

class DropDownListStyle;

// The bag-style drop-down list: items only, no typing. It opens below the closed box, down to a
// fixed depth, with rows one pixel taller than the font.
class StyleList final : public QComboBox {
    Q_OBJECT

public:
    explicit StyleList(QWidget* parent = nullptr);
    ~StyleList() override;

    void showPopup() override;

private:
    std::unique_ptr<DropDownListStyle> listStyle_;
};

}  // namespace bagquote
