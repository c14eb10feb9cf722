#include "window/style_list.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

#include <algorithm>

namespace bagquote {
namespace {

// How far the opened list reaches below the top of the closed box.
constexpr int kOpenedListReach = 160;

class StyleRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), option.font.pixelSize() + 1};
    }
};

}  // namespace

StyleList::StyleList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // A list that drops below the box rather than one laid over it.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    view()->setItemDelegate(new StyleRowDelegate(view()));
    setCursor(Qt::PointingHandCursor);
}

void StyleList::showPopup() {
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    const QPoint below = mapToGlobal(QPoint(0, height()));
    // As wide as the box, or as the longest style where that is wider.
    const int chrome = popup->width() - view()->viewport()->width();
    const int contentWidth = view()->sizeHintForColumn(0) + chrome;
    popup->setGeometry(below.x(), below.y(), std::max(width(), contentWidth),
                       kOpenedListReach - height());
}

}  // namespace bagquote
