/*
 * Builds the quote window. The constructor makes the controls, wraps them in a WindowQuoteForm,
 * takes the price book, sets the focus and tab order and the initial fabric and invoice choices,
 * and then connects the handlers. Pressing the quote button quotes the form with whatever book
 * usePriceBook last set and hands the result to the presenter. Placement sets the outer size and
 * centres it. It is then redone once, when a show or move event first shows a frame larger than
 * the client area.
 */
#include "window/quote_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <future>
#include <utility>

#include "desktop/qt_text.h"
#include "engine/form/form_actions.h"
#include "engine/form/form_defaults.h"
#include "report/quote_result.h"
#include "window/contact_details.h"
#include "window/form/form_builder.h"
#include "window/form/form_label.h"
#include "window/form/form_layout_qt.h"
#include "window/form/keyboard_navigator.h"
#include "window/form/preset_radio_button.h"
#include "window/form/window_quote_form.h"
#include "window/window_art.h"

namespace bagquote {

QString quoteWindowTitle() { return toQString(kWindowTitle); }

QuoteWindow::QuoteWindow(PriceBook book, ReportPresenter showReport, LinkOpener& linkOpener,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      showReport_(std::move(showReport)) {
    setWindowTitle(quoteWindowTitle());
    // The icon's drawings are decoded on another thread while the controls are made.
    std::future<QList<QImage>> iconImages = std::async(std::launch::async, &programIconImages);
    controls_ = buildFormControls(*this, linkOpener);
    // The future is read only after buildFormControls returns, so decoding and building overlap.
    // get() blocks until the images are ready.
    setWindowIcon(programIconOf(iconImages.get()));
    // form_ wraps controls_, so the controls must exist first. usePriceBook also needs the version
    // label they contain.
    form_ = std::make_unique<WindowQuoteForm>(controls_);
    usePriceBook(std::move(book));

    QList<QWidget*> focusOrder;
    // The same kFocusOrder drives both the keyboard navigator and the tab chain below.
    for (const ControlId id : kFocusOrder) focusOrder.append(&controls_.get(id));
    // Owned by the window, like the controls it watches.
    new KeyboardNavigator(focusOrder,
                          {&controls_.get<QAbstractButton>(ControlId::plainFabric),
                           &controls_.get<QAbstractButton>(ControlId::laminated)},
                          this);
    // Links each control to the next. With n controls this makes n−1 setTabOrder calls, the first
    // linking index 0 to index 1.
    for (qsizetype index = 1; index < focusOrder.size(); ++index) {
        setTabOrder(focusOrder.at(index - 1), focusOrder.at(index));
    }

    controls_.get<QAbstractButton>(ControlId::plainFabric).setChecked(kInitialFabric.plainFabric);
    controls_.get<QAbstractButton>(ControlId::laminated).setChecked(kInitialFabric.laminated);
    controls_.get<QAbstractButton>(ControlId::invoice).setChecked(kInitialInvoice);
    connectHandlers();
    controls_.get(ControlId::quoteButton).setFocus(Qt::OtherFocusReason);
    // The window is not yet visible here, so no frame is known. This first placement treats the
    // whole outer size as the client size.
    placeOnScreen();
}

QuoteWindow::~QuoteWindow() = default;

void QuoteWindow::connectHandlers() {
    connect(&controls_.get<QPushButton>(ControlId::quoteButton), &QPushButton::clicked, this,
            &QuoteWindow::runQuoteOnForm);
    connect(&controls_.get<QPushButton>(ControlId::clearButton), &QPushButton::clicked, this,
            [this] { clearFields(*form_); });
    connect(&controls_.get<QPushButton>(ControlId::exitButton), &QPushButton::clicked, this,
            &QuoteWindow::endProgram);
    connect(&controls_.get<PresetRadioButton>(ControlId::plainFabric),
            &PresetRadioButton::leftButtonPressed, this,
            [this] { applyPlainFabricPreset(*form_); });
    connect(&controls_.get<PresetRadioButton>(ControlId::laminated),
            &PresetRadioButton::leftButtonPressed, this, [this] { applyLaminatedPreset(*form_); });
    // activated is emitted only on a user's choice, so setCurrentIndex in loadForm does not apply
    // the style selection again.
    connect(&controls_.get<QComboBox>(ControlId::styleList), &QComboBox::activated, this,
            [this] { applyStyleSelection(*form_); });
    // Parented to the window, so the shortcut lives as long as the window does.
    auto* registerKey = new QShortcut(QKeySequence(kRegisterWindowKey), this);
    connect(registerKey, &QShortcut::activated, this, &QuoteWindow::registerRequested);
}

void QuoteWindow::loadForm(const QuoteForm& form) {
    for (const TextField field : kAllTextFields) form_->setText(field, form.text(field));
    auto& styles = controls_.get<QComboBox>(ControlId::styleList);
    // findText gives −1 when the saved style is not in the list. The current style is then left as
    // it is.
    const int style = styles.findText(toQString(form.styleText()));
    if (style >= 0) styles.setCurrentIndex(style);
    controls_.get<QAbstractButton>(ControlId::plainFabric)
        .setChecked(form.isChecked(Choice::plainFabric));
    controls_.get<QAbstractButton>(ControlId::laminated)
        .setChecked(form.isChecked(Choice::laminated));
    controls_.get<QAbstractButton>(ControlId::invoice).setChecked(form.isChecked(Choice::invoice));
}

void QuoteWindow::usePriceBook(PriceBook book) {
    book_ = std::move(book);
    // A factory's version may be longer than the built-in one the line was laid out for: it is
    // set smaller rather than cut off, down to a size still read with ease.
    constexpr int kSmallestVersionPixelSize = 9;
    controls_.get<FormLabel>(ControlId::versionLabel)
        .setFittedText(toQString(book_.version), kSmallestVersionPixelSize);
}

void QuoteWindow::runQuoteOnForm() { showReport_(runQuoteKeepingEntry(*form_, book_)); }

void QuoteWindow::endProgram() {
    // The signal goes out before close(), so its receivers act while the window is still open.
    emit exitRequested();
    close();
}

void QuoteWindow::placeOnScreen() {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    // Frame minus client is the decoration. For example, a frame of 876×634 around a client of
    // 868×604 gives 8×30, so the client is resized to 864×574 to make the outer size 872×604.
    const QSize frameExtra = isVisible() ? frame.size() - client.size() : QSize(0, 0);
    const QSize outerSize = toQSize(kWindowOuterSize);
    resize(outerSize - frameExtra);
    if (const QScreen* current = screen()) {
        const QRect screenArea = current->geometry();
        // move() places the frame's top-left corner.
        move(screenArea.left() + (screenArea.width() - outerSize.width()) / 2,
             screenArea.top() + (screenArea.height() - outerSize.height()) / 2);
    }
    // Placement counts as final only once a non-zero frame was allowed for. Until then,
    // placeOnceFrameIsKnown may redo it.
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
    // placeOnScreen's own move() raises a moveEvent, but by then placedWithFrame_ is true, so
    // there is no second placement. Later moves, the user's included, leave the window where it
    // is.
    if (!placedWithFrame_ && isVisible() && frameGeometry().size() != geometry().size()) {
        placeOnScreen();
    }
}

}  // namespace bagquote
