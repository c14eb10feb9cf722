#pragma once

#include "engine/prices/price_book.h"

namespace bagquote {

// What a text of the book must look like.
enum class BookText {
    version,        // one line of printable text
    date,           // YYYY-MM-DD, a day of the calendar
    decimalNumber,  // digits with at most one point, as a field holds a price
    currencyCode,   // three upper-case ASCII letters
};

// The book's keys, in the order a book is written, each with the member it fills: the one list
// that reading and writing a book both walk, in four parts. A visitor gives number(key, value),
// text(key, value, kind), object(key, part, describe) and list(key, items, describe); `Book` is
// PriceBook or const PriceBook.

// What the book is, and the charges every bag bears.
template <class Visitor, class Book>
void describeBookBasics(Visitor& v, Book& book) {
    v.text("version", book.version, BookText::version);
    v.text("date", book.date, BookText::date);
    v.number("invoiceRate", book.invoiceRate);
    v.number("areaChargePerSquareMetre", book.areaChargePerSquareMetre);
    v.object("fixedCharges", book.fixedCharges, [](Visitor& o, auto& c) {
        o.number("chargeA", c.chargeA);
        o.number("chargeB", c.chargeB);
    });
    v.object("allowances", book.allowances, [](Visitor& o, auto& a) {
        o.number("frontAndBack", a.frontAndBack);
        o.number("punchedFrontAndBack", a.punchedFrontAndBack);
        o.number("sidePanel", a.sidePanel);
        o.number("strap", a.strap);
        o.number("laminatedSheetWidth", a.laminatedSheetWidth);
        o.number("laminatedAreaChargeLength", a.laminatedAreaChargeLength);
    });
    v.object("rolls", book.rolls, [](Visitor& o, auto& r) {
        o.number("lengthInCm", r.lengthInCm);
        o.number("handleStrapPrice", r.handleStrapPrice);
        o.number("bindingTapePrice", r.bindingTapePrice);
    });
    v.object("widthCharge", book.widthCharge, [](Visitor& o, auto& w) {
        o.number("narrowUpTo", w.narrowUpTo);
        o.number("narrow", w.narrow);
        o.number("middleBelow", w.middleBelow);
        o.number("middle", w.middle);
        o.number("wide", w.wide);
    });
}

// What an order's size and its printing add.
template <class Visitor, class Book>
void describeRunsAndPrinting(Visitor& v, Book& book) {
    v.object("smallRunCharges", book.smallRunCharges, [](Visitor& o, auto& s) {
        o.number("upTo", s.upTo);
        const auto charge = [](Visitor& c, auto& one) {
            c.number("orderTotal", one.orderTotal);
            c.number("perBagAbove", one.perBagAbove);
        };
        o.object("smallRunChargeA", s.smallRunChargeA, charge);
        o.object("smallRunChargeB", s.smallRunChargeB, charge);
    });
    v.object("printing", book.printing, [](Visitor& o, auto& p) {
        o.number("smallOrderUpTo", p.smallOrderUpTo);
        o.number("smallOrderPerColour", p.smallOrderPerColour);
        o.number("otherRate", p.otherRate);
    });
    v.list("printTiers", book.printTiers, [](Visitor& o, auto& tier) {
        o.number("from", tier.from);
        o.number("below", tier.below);
        o.number("rate", tier.rate);
    });
}

// The rules of the styles and the fabric that price differently.
template <class Visitor, class Book>
void describeStyleRules(Visitor& v, Book& book) {
    const auto flatBag = [](Visitor& o, auto& f) {
        o.number("largeRunFrom", f.largeRunFrom);
        o.number("flatStyleCharge", f.flatStyleCharge);
        const auto rates = [](Visitor& r, auto& one) {
            r.number("sidePrintRate", one.sidePrintRate);
            r.number("widthCharge", one.widthCharge);
            r.number("chargeB", one.chargeB);
        };
        o.object("largeRun", f.largeRun, rates);
        o.object("smallRun", f.smallRun, rates);
    };
    v.object("flatBag", book.flatBag, flatBag);
    v.object("flourBag", book.flourBag, flatBag);
    v.object("foldingWallet", book.foldingWallet, [](Visitor& o, auto& w) {
        o.number("widthChargeFactor", w.widthChargeFactor);
        o.number("printCostFactor", w.printCostFactor);
        o.number("walletStyleCharge", w.walletStyleCharge);
    });
    v.object("laminated", book.laminated, [](Visitor& o, auto& l) {
        o.text("clothPriceText", l.clothPriceText, BookText::decimalNumber);
        o.number("noSmallRunChargeFrom", l.noSmallRunChargeFrom);
        o.number("laminationSmallRunTotal", l.laminationSmallRunTotal);
        o.number("printPricePerSquareCm", l.printPricePerSquareCm);
        o.number("chargeB", l.chargeB);
        o.number("laminationCharge", l.laminationCharge);
    });
}

// What a quote letter takes from the book.
template <class Visitor, class Book>
void describeLetterSettings(Visitor& v, Book& book) {
    v.object("letter", book.letter,
             [](Visitor& o, auto& l) { o.number("validDays", l.validDays); });
    v.list("exchangeRates", book.exchangeRates, [](Visitor& o, auto& rate) {
        o.text("currency", rate.currency, BookText::currencyCode);
        o.number("perYuan", rate.perYuan);
        o.text("date", rate.date, BookText::date);
    });
}

template <class Visitor, class Book>
void describePriceBook(Visitor& v, Book& book) {
    describeBookBasics(v, book);
    describeRunsAndPrinting(v, book);
    describeStyleRules(v, book);
    describeLetterSettings(v, book);
}

}  // namespace bagquote
