#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "register/quote_register.h"
#include "report/quote_result.h"
#include "window/register/quote_window_link.h"

class QWidget;

namespace bagquote {

class RegisterWindow;

// The quote window's way to the user's register: report boxes that save into it, and the
// register's window "报价记录", made the first time it is asked for and shown again after. The
// register is the user's ($BAGQUOTE_REGISTER, else the default file, made on the first save);
// without a place for it (no home folder) the report boxes offer no saving and the register's
// window says why instead of opening.
class RegisterDesk {
public:
    // The register's window belongs to `quoteWindow` and reaches it through `link`.
    RegisterDesk(QWidget* quoteWindow, QuoteWindowLink link);
    RegisterDesk(const RegisterDesk&) = delete;
    RegisterDesk& operator=(const RegisterDesk&) = delete;
    ~RegisterDesk();

    // Shows the report box of a result until it is closed; "报价记录…" in it then opens the
    // register's window.
    void showReportBox(const QuoteResult& result);
    // Shows the register's window, with the quotes saved since it was last shown.
    void showRegister();

private:
    QPointer<QWidget> quoteWindow_;
    QuoteWindowLink link_;
    QString registerProblem_;
    std::unique_ptr<QuoteRegister> register_;
    QPointer<RegisterWindow> registerWindow_;
};

}  // namespace bagquote
