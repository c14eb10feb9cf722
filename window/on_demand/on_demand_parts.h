#pragma once

#include <QObject>
#include <QPluginLoader>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>

#include "engine/prices/price_book.h"
#include "report/quote_result.h"
#include "window/price_update/price_book_updater.h"
#include "window/register/quote_window_link.h"

class QWidget;

namespace bagquote {

class ReportBoxPart;

// The window's parts that need libraries of their own, each loaded from its module the first
// time it is used: the report box with the quote register's window (Qt SVG, Qt Print Support,
// SQLite, libpq) at the first quote or the first look at the register, the price update (Qt
// Network, the signing library) once the window is on the screen. So the window starts
// without those libraries, as fast and as small as without the parts.
class OnDemandParts {
public:
    // The modules lie in `folder`.
    explicit OnDemandParts(const QString& folder);
    OnDemandParts(const OnDemandParts&) = delete;
    OnDemandParts& operator=(const OnDemandParts&) = delete;
    ~OnDemandParts();

    // Where the modules lie for a program in `programFolder`: installed or in the build, the
    // same way from the program.
    static QString folderBeside(const QString& programFolder);

    // The quote window that the register's window belongs to and reaches through `link`; told
    // before the window is shown.
    void linkQuoteWindow(QWidget* quoteWindow, QuoteWindowLink link);

    // Shows the report box of a result until it is closed. Should its part not load, the report
    // alone, in a box of the same look, after a warning that names the module and the reason.
    void showReportBox(const QuoteResult& result);

    // Shows the register's window "报价记录"; should its part not load, a warning that names
    // the module and the reason.
    void showRegister();

    // Starts a check for newer prices, against the factory's key when one is given (see
    // PriceUpdatePart); none, after a warning, should the part not load.
    std::unique_ptr<QObject> startPriceCheck(const PriceBookUpdateSettings& settings,
                                             std::string_view factoryKey,
                                             std::function<void(const PriceBook&)> takeNewerBook);

private:
    QString modulePath(const char* fileName) const;
    // The report box's part, linked to the quote window when it is first loaded.
    ReportBoxPart* reportBoxPart();

    QString folder_;
    QWidget* quoteWindow_ = nullptr;
    QuoteWindowLink link_;
    bool reportBoxLinked_ = false;
    QPluginLoader reportBox_;
    QPluginLoader priceUpdate_;
};

}  // namespace bagquote
