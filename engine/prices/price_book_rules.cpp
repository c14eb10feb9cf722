/*
 * Finds everything wrong with a price book without stopping at the first fault. A ValueChecker
 * walks the book through visitPriceBook, checking each number and text against its own limit. It
 * appends a BookFault named by the key's dotted path. The relations between keys follow: the width
 * steps, the print tier chain and repeated currencies. The faults come in that order.
 * priceBookRuleFault keeps only the first, which is what the reader reports.
 */
#include "engine/prices/price_book_rules.h"

#include <cstddef>
#include <string_view>

#include "engine/prices/price_book_keys.h"
#include "engine/prices/price_book_limits.h"
#include "engine/prices/price_book_texts.h"

namespace bagquote {
namespace {

// Checks every value of the book against its own limit, naming it by its path.
class ValueChecker {
public:
    ValueChecker(std::vector<BookFault>& faults, std::string path)
        : faults_(faults), path_(std::move(path)) {}

    void part(const char*) {}

    // Unlike the reader, every failing value is added, so one pass lists all faults.
    void number(const char* key, double value, const KeyMeaning& meaning) {
        if (std::string fault = numberFault(value, meaning.limit); !fault.empty()) {
            faults_.push_back({pathOf(key), std::move(fault)});
        }
    }

    void text(const char* key, const std::string& value, BookText kind, const KeyMeaning&) {
        if (const std::string_view fault = bookTextFault(value, kind); !fault.empty()) {
            faults_.push_back({pathOf(key), std::string(fault)});
        }
    }

    template <class Part, class Describe>
    void object(const char* key, const Part& part, Describe describe) {
        // The inner checker appends to the same list under a longer path, such as
        // "widthCharge.narrowUpTo".
        ValueChecker inner(faults_, pathOf(key));
        describe(inner, part);
    }

    template <class Item, class Describe>
    void list(const char* key, const std::vector<Item>& items, std::string_view,
              Describe describe) {
        for (std::size_t index = 0; index < items.size(); ++index) {
            ValueChecker inner(faults_, pathOf(key) + "[" + std::to_string(index) + "]");
            describe(inner, items[index]);
        }
    }

private:
    std::string pathOf(const char* key) const {
        return path_.empty() ? std::string(key) : path_ + "." + key;
    }

    std::vector<BookFault>& faults_;
    std::string path_;
};

std::string tierPath(std::size_t index, const char* key) {
    return "printTiers[" + std::to_string(index) + "]." + key;
}

void addPrintTierFaults(const PriceBook& book, std::vector<BookFault>& faults) {
    const auto& tiers = book.printTiers;
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        // Only the first tier is compared with smallOrderUpTo; each later tier is held above it by
        // the chain of from and below checks.
        if (index == 0 && tiers[0].from < book.printing.smallOrderUpTo) {
            faults.push_back({tierPath(0, "from"),
                              "must not be below printing.smallOrderUpTo, whose orders print by "
                              "the colour"});
        }
        // Example: tier 0 below 2000, tier 1 from 2100 is a gap; tier 1 from 1900 is an overlap.
        if (index > 0 && tiers[index].from != tiers[index - 1].below) {
            // Said which, so that the one who set the tiers sees where the quantities fall.
            const bool gap = tiers[index].from > tiers[index - 1].below;
            faults.push_back({tierPath(index, "from"),
                              "must equal " + tierPath(index - 1, "below") +
                                  (gap ? ": the tiers leave a gap" : ": the tiers overlap")});
        }
        // Written as a negation, so a NaN in either bound also counts as a fault.
        if (!(tiers[index].below > tiers[index].from)) {
            faults.push_back(
                {tierPath(index, "below"), "must be above " + tierPath(index, "from")});
        }
    }
}

void addCurrencyFaults(const PriceBook& book, std::vector<BookFault>& faults) {
    const auto& rates = book.exchangeRates;
    for (std::size_t index = 0; index < rates.size(); ++index) {
        // Compares with every earlier rate and stops at the first match. USD at indexes 0 and 2
        // gives one fault at exchangeRates[2].currency.
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            if (rates[earlier].currency == rates[index].currency) {
                faults.push_back({"exchangeRates[" + std::to_string(index) + "].currency",
                                  rates[index].currency + " is given twice"});
                break;
            }
        }
    }
}

}  // namespace

std::vector<BookFault> priceBookFaults(const PriceBook& book) {
    std::vector<BookFault> faults;
    ValueChecker checker(faults, "");
    visitPriceBook(checker, book);
    // Equal values are allowed, so a middle band of no width passes.
    if (book.widthCharge.middleBelow < book.widthCharge.narrowUpTo) {
        faults.push_back({"widthCharge.middleBelow", "must not be below widthCharge.narrowUpTo"});
    }
    addPrintTierFaults(book, faults);
    addCurrencyFaults(book, faults);
    return faults;
}

std::string priceBookRuleFault(const PriceBook& book) {
    const std::vector<BookFault> faults = priceBookFaults(book);
    // The first fault follows the key order of visitPriceBook, then the relation checks, so a
    // value fault is reported before a tier fault.
    return faults.empty() ? std::string() : faults.front().path + ": " + faults.front().what;
}

}  // namespace bagquote
