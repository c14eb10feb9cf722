// The module that holds the price update: what the window loads once it is on the screen, when
// the build names a site to ask.

#include <QObject>
#include <QtPlugin>

#include <utility>

#include "signing/public_key.h"
#include "window/on_demand/price_update_part.h"
#include "window/price_update/price_book_updater.h"

namespace bagquote {

class PriceUpdatePlugin final : public QObject, public PriceUpdatePart {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BAGQUOTE_PRICE_UPDATE_PART_IID)
    Q_INTERFACES(bagquote::PriceUpdatePart)

public:
    std::unique_ptr<QObject> startCheck(
        PriceBookUpdateSettings settings, std::string_view factoryKey,
        std::function<void(const PriceBook&)> takeNewerBook) override {
        if (!factoryKey.empty()) {
            PublicKeyReading key = readPublicKey(factoryKey);
            if (!key.key) {
                qWarning("bagquote: no check for newer prices: the factory's key: %s",
                         key.error.c_str());
                return nullptr;
            }
            settings.publicKey = key.key;
        }
        auto updater = std::make_unique<PriceBookUpdater>(std::move(settings));
        connect(updater.get(), &PriceBookUpdater::newerBookStored, updater.get(),
                std::move(takeNewerBook));
        updater->check();
        return updater;
    }
};

}  // namespace bagquote

#include "price_update_plugin.moc"
