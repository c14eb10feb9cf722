#include "window/form/style_list.h"

#include <QAbstractItemView>
#include <QProxyStyle>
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

// A list that drops below the box rather than one laid over it. A style sheet would say the same
// in one line, but would put the whole style-sheet machinery into start-up.
class DropDownListStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

StyleList::StyleList(QWidget* parent)
    : QComboBox(parent), listStyle_(std::make_unique<DropDownListStyle>()) {
    setEditable(false);
    setStyle(listStyle_.get());
    view()->setItemDelegate(new StyleRowDelegate(view()));
    setCursor(Qt::PointingHandCursor);
}

// The list lets go of its style before the style goes.
StyleList::~StyleList() { setStyle(nullptr); }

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
