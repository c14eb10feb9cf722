#pragma once

#include <QWidget>

#include <memory>

#include "engine/prices/price_book.h"
#include "window/form/controls_by_id.h"
#include "window/report_presenter.h"

namespace bagquote {

class LinkOpener;
class WindowQuoteForm;

// The key that opens the register's window, "报价记录", from the quote window.
inline constexpr QKeyCombination kRegisterWindowKey = Qt::CTRL | Qt::Key_R;

// The program's one window: the form, its handlers and its keys. Quotes with the price book it
// is given, whose version its version line shows. A quote's result goes to the presenter, links
// to the opener.
class QuoteWindow final : public QWidget {
    Q_OBJECT

public:
    QuoteWindow(PriceBook book, ReportPresenter showReport, LinkOpener& linkOpener,
                QWidget* parent = nullptr);
    ~QuoteWindow() override;

    // Quotes with this book from the next press of the quote button on.
    void usePriceBook(PriceBook book);
    const PriceBook& priceBook() const { return book_; }

    // Fills the form with another's texts, style and choices, as a person would have entered
    // them; nothing is quoted until the quote button is pressed.
    void loadForm(const QuoteForm& form);

signals:
    // "退出" was clicked: the program ends at once.
    void exitRequested();
    // The register's window was asked for by its key.
    void registerRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // 872 × 604 with frame and title bar, centred on the screen; placed again once the window
    // manager has told the frame's size.
    void placeOnScreen();
    void placeOnceFrameIsKnown();
    void connectHandlers();
    void runQuoteOnForm();
    void endProgram();

    PriceBook book_;
    ReportPresenter showReport_;
    ControlsById controls_;
    std::unique_ptr<WindowQuoteForm> form_;
    bool placedWithFrame_ = false;
};

// "澄岚无纺布袋自动报价【问题咨询、下单QQ：…  电话：…、…】" with the configured numbers.
QString quoteWindowTitle();

}  // namespace bagquote
