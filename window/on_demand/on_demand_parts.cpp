/*
 * Gives the window its two optional parts, the report box with the register and the price check,
 * each from a plugin module loaded the first time it is asked for. A module that fails to load
 * leaves a warning and a fallback: the bare report in a message box, a warning box for the
 * register, or no price check. linkQuoteWindow must come before the first report box or register,
 * because the loaded part is linked only once, with what was stored then.
 */
#include "window/on_demand/on_demand_parts.h"

#include <QDir>
#include <QMessageBox>
#include <QtGlobal>

#include <utility>

#include "register/register_captions.h"
#include "window/on_demand/price_update_part.h"
#include "window/on_demand/report_box_part.h"
#include "window/report_box/report_box_look.h"

namespace bagquote {
namespace {

// The part in the module at `path`, loaded the first time it is asked for; null, after a
// warning, when the module cannot be loaded or holds another part.
template <class Part>
Part* loadedPart(QPluginLoader& loader, const QString& path) {
    // Once loaded, the loader keeps its module and instance() returns the same root; a module that
    // failed stays unloaded, so each later ask tries the path again and warns again.
    if (!loader.isLoaded()) loader.setFileName(path);
    QObject* root = loader.instance();
    // A null root casts to null too, so a failed load and a module of another interface both reach
    // the warning.
    auto* part = qobject_cast<Part*>(root);
    if (part == nullptr) {
        // Without a root the loader's own error says why; with one, the module loaded but
        // implements another interface.
        const QString reason =
            root == nullptr ? loader.errorString() : QStringLiteral("it holds another part");
        qWarning("bagquote: cannot load %s: %s", qPrintable(path), qPrintable(reason));
    }
    return part;
}

// The fallback box has no owner and runs its own event loop, so this returns only once it is
// closed.
void showReportAlone(const QuoteResult& result) {
    QMessageBox box(QMessageBox::NoIcon, toQString(result.title), shownReport(result),
                    QMessageBox::Ok);
    giveReportBoxLook(box, result);
    box.exec();
}

}  // namespace

OnDemandParts::OnDemandParts(const QString& folder) : folder_(folder) {}

// The modules stay loaded: what they made, such as a check still running, may outlive this.
OnDemandParts::~OnDemandParts() = default;

QString OnDemandParts::folderBeside(const QString& programFolder) {
    return QDir::cleanPath(programFolder + QStringLiteral("/" BAGQUOTE_MODULES_FROM_PROGRAM));
}

QString OnDemandParts::modulePath(const char* fileName) const {
    return folder_ + QLatin1Char('/') + QString::fromUtf8(fileName);
}

void OnDemandParts::linkQuoteWindow(QWidget* quoteWindow, QuoteWindowLink link) {
    quoteWindow_ = quoteWindow;
    link_ = std::move(link);
}

ReportBoxPart* OnDemandParts::reportBoxPart() {
    auto* part = loadedPart<ReportBoxPart>(reportBox_, modulePath(BAGQUOTE_REPORT_BOX_MODULE));
    // The flag keeps the part from being linked again on later calls, which would give it a new
    // desk.
    if (part != nullptr && !reportBoxLinked_) {
        part->linkQuoteWindow(quoteWindow_, link_);
        reportBoxLinked_ = true;
    }
    return part;
}

void OnDemandParts::showReportBox(const QuoteResult& result) {
    if (ReportBoxPart* part = reportBoxPart()) return part->showReportBox(result);
    showReportAlone(result);
}

void OnDemandParts::showRegister() {
    if (ReportBoxPart* part = reportBoxPart()) return part->showRegister();
    const QString caption = toQString(kRegisterWindowCaption);
    // The loader's error string tells the user why the module did not load.
    QMessageBox::warning(quoteWindow_, caption,
                         caption + QStringLiteral("无法打开：") + reportBox_.errorString());
}

std::unique_ptr<QObject> OnDemandParts::startPriceCheck(
    const PriceBookUpdateSettings& settings, std::string_view factoryKey,
    std::function<void(const PriceBook&)> takeNewerBook) {
    auto* part =
        loadedPart<PriceUpdatePart>(priceUpdate_, modulePath(BAGQUOTE_PRICE_UPDATE_MODULE));
    // No part means no check object; the caller gets null and nothing calls takeNewerBook.
    if (part == nullptr) return nullptr;
    return part->startCheck(settings, factoryKey, std::move(takeNewerBook));
}

}  // namespace bagquote
