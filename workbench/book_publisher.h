#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "engine/prices/price_book.h"
#include "signing/secret_key.h"

namespace bagquote {

// The name a published book goes by, in a folder for the web site and in the web edition's
// site (where the page asks for it beside index.html); its signature adds ".minisig".
inline constexpr auto kPublishedBookName = "prices.json";

// Where a book is published: a folder ready for the web site, made when missing, and the web
// edition's site when one is given.
struct PublishTargets {
    QString folder;
    QString webSite;  // empty: none
};

// What a publication wrote, or why it stopped.
struct Publication {
    QStringList written;  // every file written, book and signature in turn
    QString error;        // empty when everything was written
};

// Why a folder is not the web edition's site (it holds no index.html), or empty when it is.
QString webSiteFault(const QString& folder);

// Signs the book as it is written (priceBookJson) with the key, checks the signature against
// the key's public half, and writes the book and then its signature into each target, each
// file in one step. Stops at the first file that cannot be written, saying which and why.
Publication publishBook(const PriceBook& book, const SecretKey& key, const PublishTargets& targets,
                        std::int64_t secondsSince1970);

}  // namespace bagquote
