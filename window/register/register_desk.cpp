#include "window/register/register_desk.h"

#include <QMessageBox>
#include <QtGlobal>

#include <utility>

#include "desktop/qt_text.h"
#include "register/register_captions.h"
#include "window/register/quote_keeping.h"
#include "window/register/register_window.h"
#include "window/report_box/report_box.h"

namespace bagquote {

RegisterDesk::RegisterDesk(QWidget* quoteWindow, QuoteWindowLink link)
    : quoteWindow_(quoteWindow),
      link_(std::move(link)),
      register_(openUserRegister(registerProblem_)) {}

// The register's window is the quote window's child and goes with it; one still open when the
// desk goes is closed first, as it uses the register.
RegisterDesk::~RegisterDesk() { delete registerWindow_.data(); }

void RegisterDesk::showReportBox(const QuoteResult& result) {
    showSavingReportBox(result, register_.get(), [this] { showRegister(); });
}

void RegisterDesk::showRegister() {
    if (!register_) {
        QMessageBox::warning(quoteWindow_, toQString(kRegisterWindowCaption), registerProblem_);
        return;
    }
    if (!link_.bookInUse || !link_.loadForm) {
        qWarning("bagquote: the register's window has no quote window to work with");
        return;
    }
    if (registerWindow_.isNull()) {
        registerWindow_ = new RegisterWindow(*register_, link_, quoteWindow_);
    } else {
        registerWindow_->applyFilter();  // the quotes saved since it was last shown
    }
    registerWindow_->show();
    registerWindow_->raise();
    registerWindow_->activateWindow();
}

}  // namespace bagquote
