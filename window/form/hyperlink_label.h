#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "layout/form_table.h"

namespace bagquote {

class LinkOpener;

// A link of the form: its caption (or its target when the caption is empty) on one line, centred,
// coloured by its state: hovered, else visited, else normal. Opens its target on the press of the
// left mouse button; the visited mark is the outcome of the last attempt.
class HyperlinkLabel final : public QWidget {
    Q_OBJECT

public:
    HyperlinkLabel(const QString& caption, const QString& target, const LinkColours& colours,
                   LinkOpener& opener, QWidget* parent = nullptr);

    QString shownText() const;
    QString target() const { return target_; }
    bool isVisited() const { return visited_; }
    bool isHovered() const { return hovered_; }
    QColor currentColour() const;

    // Opens the target as a press of the left mouse button does.
    void open();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString caption_;
    QString target_;
    LinkColours colours_;
    LinkOpener& opener_;
    bool visited_ = false;
    bool hovered_ = false;
};

}  // namespace bagquote
