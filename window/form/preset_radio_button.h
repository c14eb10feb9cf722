#pragma once

#include <QRadioButton>

namespace bagquote {

// A fabric radio button. It tells of a left mouse press before it handles the press itself, and
// only then takes the focus, so a preset is written before the field being left is tidied. The
// keyboard (Space, arrow keys) selects it without telling.
class PresetRadioButton final : public QRadioButton {
    Q_OBJECT

public:
    explicit PresetRadioButton(const QString& text, QWidget* parent = nullptr);

signals:
    void leftButtonPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace bagquote
