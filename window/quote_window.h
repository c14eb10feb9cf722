#pragma once

#include <QWidget>

#include <memory>

#include "window/form_controls.h"
#include "window/report_box.h"

namespace bagquote {

class LinkOpener;
class WindowQuoteForm;

// The program's one window: the form, its handlers and its keys. A quote's result goes to the
// presenter, links to the opener.
class QuoteWindow final : public QWidget {
    Q_OBJECT

public:
    QuoteWindow(ReportPresenter showReport, LinkOpener& linkOpener, QWidget* parent = nullptr);
    ~QuoteWindow() override;

signals:
    // "退出" was clicked: the program ends at once.
    void exitRequested();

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

    ReportPresenter showReport_;
    FormControls controls_;
    std::unique_ptr<WindowQuoteForm> form_;
    bool placedWithFrame_ = false;
};

// "澄岚无纺布袋自动报价【问题咨询、下单QQ：…  电话：…、…】" with the configured numbers.
QString quoteWindowTitle();

}  // namespace bagquote
