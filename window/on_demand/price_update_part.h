#pragma once

#include <QObject>
#include <QtPlugin>

#include <functional>
#include <memory>
#include <string_view>

#include "engine/prices/price_book.h"
#include "window/price_update/price_book_updater.h"

namespace bagquote {

// The check for newer prices on the factory's site as a part of its own: it needs Qt Network and,
// for signed books, the signing library, which the window loads only with it.
class PriceUpdatePart {
public:
    virtual ~PriceUpdatePart() = default;

    // Starts a check as PriceBookUpdater::check does; `takeNewerBook` gets the newer book once it
    // is stored as the user's. The check lasts as long as the object returned. `factoryKey` is
    // the factory's minisign public key (its base64 line, or a key file's text), read here and
    // taken as the settings' key; empty, books are taken unsigned. A key that cannot be read
    // starts no check (null, after a warning), so that a book is never taken unsigned.
    virtual std::unique_ptr<QObject> startCheck(
        PriceBookUpdateSettings settings, std::string_view factoryKey,
        std::function<void(const PriceBook&)> takeNewerBook) = 0;

protected:
    PriceUpdatePart() = default;
    PriceUpdatePart(const PriceUpdatePart&) = default;
    PriceUpdatePart& operator=(const PriceUpdatePart&) = default;
};

}  // namespace bagquote

#define BAGQUOTE_PRICE_UPDATE_PART_IID "io.github.bagquote.Bagquote.PriceUpdatePart/1"
Q_DECLARE_INTERFACE(bagquote::PriceUpdatePart, BAGQUOTE_PRICE_UPDATE_PART_IID)
