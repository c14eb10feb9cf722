#pragma once

#include <QWidget>

#include <memory>

namespace bagquote {

class LinkOpener;
class ReportSink;
class WindowQuoteForm;

// The program's one window: the form, its handlers and its keys. Quote reports go to the sink,
// links to the opener.
class QuoteWindow final : public QWidget {
    Q_OBJECT

public:
    QuoteWindow(ReportSink& reportSink, LinkOpener& linkOpener, QWidget* parent = nullptr);
    ~QuoteWindow() override;

signals:
    // "退出" was clicked: the program ends at once.
    void exitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    template <typename Control>
    Control* control(const char* name) const;

    // 872 × 604 with frame and title bar, centred on the screen; placed again once the window
    // manager has told the frame's size.
    void placeOnScreen();
    void placeOnceFrameIsKnown();
    void connectHandlers();
    void runQuoteOnForm();
    void endProgram();

    ReportSink& reportSink_;
    std::unique_ptr<WindowQuoteForm> form_;
    bool placedWithFrame_ = false;
};

// "澄岚无纺布袋自动报价【问题咨询、下单QQ：…  电话：…、…】" with the configured numbers.
QString quoteWindowTitle();

}  // namespace bagquote
