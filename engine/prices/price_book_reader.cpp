/*
 * Reads a price book from JSON text or a file into a PriceBook, refusing it on the first fault.
 * visitPriceBook drives a BookReader, which finds each key, checks its JSON type and its value's
 * limit, and recurses into objects and lists with nested readers. All readers share one error
 * string, and the first message written there stops further reading. After the values, each object
 * is checked for keys the describer never named. Only then are the relations between keys checked
 * by the book's rules, and a book is returned only when every check passes.
 */
#include "engine/prices/price_book_reader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/prices/json_document.h"
#include "engine/prices/price_book_keys.h"
#include "engine/prices/price_book_limits.h"
#include "engine/prices/price_book_rules.h"
#include "engine/prices/price_book_texts.h"

namespace bagquote {
namespace {

using nlohmann::json;

// Fills a part of the book from one JSON object, keeping the first fault found: after it, every
// call does nothing, so the book read is never used.
class BookReader {
public:
    // error is owned by the caller and shared by every nested reader, so a fault deep in a list
    // ends the reading of the whole book.
    BookReader(const json& object, std::string path, std::string& error)
        : object_(object), path_(std::move(path)), error_(error) {}

    void part(const char*) {}

    void number(const char* key, double& value, const KeyMeaning& meaning) {
        const json* member = find(key, "a number", &json::is_number);
        if (member == nullptr) return;
        // The value is stored before its limit is checked; a faulty book is never returned, so the
        // stored value does no harm.
        value = member->get<double>();
        if (const std::string fault = numberFault(value, meaning.limit); !fault.empty()) {
            fail(pathOf(key), fault);
        }
    }

    void text(const char* key, std::string& value, BookText kind, const KeyMeaning&) {
        const json* member = find(key, "a text", &json::is_string);
        if (member == nullptr) return;
        value = member->get<std::string>();
        if (const std::string_view fault = bookTextFault(value, kind); !fault.empty()) {
            fail(pathOf(key), fault);
        }
    }

    template <class Part, class Describe>
    void object(const char* key, Part& part, Describe describe) {
        const json* member = find(key, "an object", &json::is_object);
        if (member == nullptr) return;
        // The nested reader starts its path at this key, so its faults read as
        // "printing.smallOrderUpTo", and it keeps its own list of known keys.
        BookReader reader(*member, pathOf(key), error_);
        describe(reader, part);
        // Must follow describe: known_ is filled only by the find calls that describe makes.
        reader.refuseUnknownKeys();
    }

    template <class Item, class Describe>
    void list(const char* key, std::vector<Item>& items, std::string_view, Describe describe) {
        const json* member = find(key, "a list", &json::is_array);
        if (member == nullptr) return;
        // The list takes the array's length, so an empty array gives an empty list. The loop stops
        // at the first fault, leaving later items default.
        items.resize(member->size());
        for (std::size_t index = 0; index < items.size() && error_.empty(); ++index) {
            const std::string path = pathOf(key) + "[" + std::to_string(index) + "]";
            const json& element = (*member)[index];
            if (!element.is_object()) {
                fail(path, "must be an object");
                return;
            }
            BookReader reader(element, path, error_);
            describe(reader, items[index]);
            reader.refuseUnknownKeys();
        }
    }

    void refuseUnknownKeys() {
        for (const auto& [key, value] : object_.items()) {
            if (std::find(known_.begin(), known_.end(), key) == known_.end()) {
                fail(pathOf(key), "is not a key of a price book");
                return;
            }
        }
    }

private:
    const json* find(const char* key, std::string_view kind, bool (json::*is)() const noexcept) {
        // Recorded before the fault check, so known_ names every key the describer asks for even
        // after reading has stopped.
        known_.emplace_back(key);
        if (!error_.empty()) return nullptr;
        const auto member = object_.find(key);
        if (member == object_.end()) {
            fail(pathOf(key), "is missing");
            return nullptr;
        }
        // is is a member test such as &json::is_number, which holds for integer and floating JSON
        // numbers alike, so 12 and 12.0 are both read.
        if (!((*member).*is)()) {
            fail(pathOf(key), std::string("must be ") + std::string(kind));
            return nullptr;
        }
        return &*member;
    }

    std::string pathOf(std::string_view key) const { return memberPath(path_, key); }

    void fail(const std::string& path, std::string_view what) {
        // Only the first fault is kept; later calls leave it unchanged.
        if (error_.empty()) error_ = path + ": " + std::string(what);
    }

    const json& object_;
    std::string path_;
    std::string& error_;
    std::vector<std::string> known_;
};

}  // namespace

PriceBookReading readPriceBook(std::string_view text) {
    PriceBookReading reading;
    // The size is checked before parsing, so an oversized text is never parsed.
    if (text.size() > kMaxPriceBookBytes) {
        reading.error =
            "larger than a price book may be (" + std::to_string(kMaxPriceBookBytes) + " bytes)";
        return reading;
    }
    JsonDocument document = parseJsonDocument(text);
    if (!document.error.empty()) {
        reading.error = std::move(document.error);
        return reading;
    }
    if (!document.value.is_object()) {
        reading.error = "the document: must be an object";
        return reading;
    }
    PriceBook book{};
    // An empty path makes the top keys appear without a prefix in messages.
    BookReader reader(document.value, "", reading.error);
    visitPriceBook(reader, book);
    reader.refuseUnknownKeys();
    // The relations between keys are checked only once every value has been read and passed its
    // own limit.
    if (reading.error.empty()) reading.error = priceBookRuleFault(book);
    if (reading.error.empty()) reading.book = std::move(book);
    return reading;
}

PriceBookReading readPriceBookFile(const std::string& path) {
    PriceBookReading reading;
    // Told here: not every file system refuses to read a directory as a file.
    struct stat status {};
    // When stat fails, the code falls through to opening the file, which then reports why it
    // cannot be read.
    if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        reading.error = path + ": cannot read: " + std::strerror(EISDIR);
        return reading;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text;
    if (file) {
        // One byte more than a book may hold tells a file that is too large.
        text.resize(kMaxPriceBookBytes + 1);
        file.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(file.gcount()));
    }
    // A short file sets eof along with failbit and is accepted. A file that failed to open has no
    // eof set, so it reports errno.
    if (!file && !file.eof()) {
        reading.error = path + ": cannot read: " + std::strerror(errno);
        return reading;
    }
    reading = readPriceBook(text);
    // The path is added only on failure: "book.json: printTiers[3].rate: must be above 0".
    if (!reading.book) reading.error = path + ": " + reading.error;
    return reading;
}

}  // namespace bagquote
