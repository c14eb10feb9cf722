#include "window/quote_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "engine/quote_run.h"
#include "report/quote_report.h"
#include "window/contact_details.h"
#include "window/form_builder.h"
#include "window/form_handlers.h"
#include "window/form_table.h"
#include "window/keyboard_navigator.h"
#include "window/preset_radio_button.h"
#include "window/qt_text.h"
#include "window/window_art.h"
#include "window/window_quote_form.h"

namespace bagquote {

QString quoteWindowTitle() {
    return QStringLiteral("澄岚无纺布袋自动报价【问题咨询、下单QQ：") +
           toQString(kInquiryChatNumber) + QStringLiteral("  电话：") + toQString(kPhoneNumber1) +
           QStringLiteral("、") + toQString(kPhoneNumber2) + QStringLiteral("】");
}

template <typename Control>
Control* QuoteWindow::control(const char* name) const {
    auto* found = findChild<Control*>(QString::fromUtf8(name));
    Q_ASSERT(found != nullptr);
    return found;
}

QuoteWindow::QuoteWindow(ReportSink& reportSink, LinkOpener& linkOpener, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      reportSink_(reportSink) {
    setWindowTitle(quoteWindowTitle());
    setWindowIcon(programIcon());
    buildFormControls(*this, linkOpener);

    form_ = std::make_unique<WindowQuoteForm>(WindowQuoteForm::Controls{
        .fields = {control<QLineEdit>("数量"), control<QLineEdit>("宽"), control<QLineEdit>("长"),
                   control<QLineEdit>("侧面"), control<QLineEdit>("克重"),
                   control<QLineEdit>("布价"), control<QLineEdit>("正反面印刷"),
                   control<QLineEdit>("侧面印刷")},
        .styleList = control<QComboBox>("组合框"),
        .plainFabric = control<QAbstractButton>("普通布料"),
        .laminated = control<QAbstractButton>("覆膜"),
        .invoice = control<QAbstractButton>("选择框1"),
    });

    const QList<QWidget*> focusOrder{
        control<QWidget>("点我报价"),   control<QWidget>("数量"),     control<QWidget>("宽"),
        control<QWidget>("长"),         control<QWidget>("侧面"),     control<QWidget>("克重"),
        control<QWidget>("正反面印刷"), control<QWidget>("侧面印刷"), control<QWidget>("清除"),
        control<QWidget>("组合框"),     control<QWidget>("普通布料"), control<QWidget>("覆膜"),
        control<QWidget>("按钮1"),      control<QWidget>("选择框1"),
    };
    // Owned by the window, like the controls it watches.
    new KeyboardNavigator(
        focusOrder, {control<QAbstractButton>("普通布料"), control<QAbstractButton>("覆膜")}, this);
    for (qsizetype index = 1; index < focusOrder.size(); ++index) {
        setTabOrder(focusOrder.at(index - 1), focusOrder.at(index));
    }

    control<QAbstractButton>("普通布料")->setChecked(true);
    connectHandlers();
    control<QWidget>("点我报价")->setFocus(Qt::OtherFocusReason);
    placeOnScreen();
}

QuoteWindow::~QuoteWindow() = default;

void QuoteWindow::connectHandlers() {
    connect(control<QPushButton>("点我报价"), &QPushButton::clicked, this,
            &QuoteWindow::runQuoteOnForm);
    connect(control<QPushButton>("清除"), &QPushButton::clicked, this,
            [this] { clearFields(*form_); });
    connect(control<QPushButton>("按钮1"), &QPushButton::clicked, this, &QuoteWindow::endProgram);
    connect(control<PresetRadioButton>("普通布料"), &PresetRadioButton::leftButtonPressed, this,
            [this] { applyPlainFabricPreset(*form_); });
    connect(control<PresetRadioButton>("覆膜"), &PresetRadioButton::leftButtonPressed, this,
            [this] { applyLaminatedPreset(*form_); });
    connect(control<QComboBox>("组合框"), &QComboBox::activated, this,
            [this] { applyStyleSelection(*form_); });
}

void QuoteWindow::runQuoteOnForm() {
    SinkReporter reporter{reportSink_};
    runQuote(*form_, reporter);
}

void QuoteWindow::endProgram() {
    emit exitRequested();
    close();
}

void QuoteWindow::placeOnScreen() {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QSize frameExtra = isVisible() ? frame.size() - client.size() : QSize(0, 0);
    resize(kWindowOuterSize - frameExtra);
    if (const QScreen* current = screen()) {
        const QRect screenArea = current->geometry();
        // move() places the frame's top-left corner.
        move(screenArea.left() + (screenArea.width() - kWindowOuterSize.width()) / 2,
             screenArea.top() + (screenArea.height() - kWindowOuterSize.height()) / 2);
    }
    placedWithFrame_ = frameExtra != QSize(0, 0);
}

// The window manager tells the frame's size only once the window is shown, at times only with
// the move that puts the window into its frame.
void QuoteWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeOnceFrameIsKnown();
}

void QuoteWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeOnceFrameIsKnown();
}

void QuoteWindow::placeOnceFrameIsKnown() {
    if (!placedWithFrame_ && isVisible() && frameGeometry().size() != geometry().size()) {
        placeOnScreen();
    }
}

}  // namespace bagquote
