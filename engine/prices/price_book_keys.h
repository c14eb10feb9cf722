/*
 * Declares the kinds of text a book holds and the single ordered list of the book's keys, written
 * as templates over a visitor and over a const or mutable book so the same list serves walkers
 * that only read values and walkers that write them. visitPriceBook calls four groups in a fixed
 * order, and that order is the order in which the visitors shown here record keys and paths. Each
 * number or text call carries a KeyMeaning of unit, meaning, optionally a limit and optionally a
 * bond to another key, given in that order. Objects and list items are described by lambdas that
 * the visitor calls with an inner visitor of its own type and the member, so a key added here
 * reaches every visitor passed to visitPriceBook.
 */
#pragma once

#include "engine/prices/price_book.h"
#include "engine/prices/price_book_meanings.h"

namespace bagquote {

// What a text of the book must look like.
enum class BookText {
    version,        // one line of printable text
    date,           // YYYY-MM-DD, a day of the calendar
    decimalNumber,  // digits with at most one point, as a field holds a price
    currencyCode,   // three upper-case ASCII letters
};

// The book's keys, in the order a book is written, each with the member it fills and what it
// means: the one list that reading, writing, checking and describing a book all walk. A visitor
// gives part(title), number(key, value, meaning), text(key, value, kind, meaning),
// object(key, part, describe) and list(key, items, meaning, describe); `Book` is PriceBook or
// const PriceBook. part() opens a group of keys that belong together, at the top level only.

// What the book is, and the charges every bag bears.
template <class Visitor, class Book>
void visitBookBasics(Visitor& v, Book& book) {
    // Part titles become the headings of the key table; they are opened only at this top level,
    // never inside an object's lambda.
    v.part("The book");
    v.text("version", book.version, BookText::version,
           {BookUnit::text, "the book's name, shown on the window's and the page's version line"});
    v.text("date", book.date, BookText::date,
           {BookUnit::day, "the day the prices take effect; a newer date is a newer book"});
    v.part("Every bag");
    v.number("invoiceRate", book.invoiceRate,
             {BookUnit::share, "the surcharge an invoice adds to the unit price"});
    v.number("areaChargePerSquareMetre", book.areaChargePerSquareMetre,
             {BookUnit::yuanPerSquareMetre,
              "a charge on the fabric's area (the laminated sheet's, when laminated)"});
    // The lambda takes Visitor&, so a visitor's object() must call it with an inner visitor of the
    // same class; auto& binds to a const or mutable member as Book is.
    v.object("fixedCharges", book.fixedCharges, [](Visitor& o, auto& c) {
        o.number("chargeA", c.chargeA, {BookUnit::yuanPerBag, "a fixed charge on every bag"});
        o.number("chargeB", c.chargeB,
                 {BookUnit::yuanPerBag,
                  "a second fixed charge on every bag, which some styles and laminated fabric "
                  "set their own way"});
    });
    v.part("Cutting and materials");
    v.object("allowances", book.allowances, [](Visitor& o, auto& a) {
        o.number("frontAndBack", a.frontAndBack,
                 {BookUnit::centimetres,
                  "added to twice the height for front and back and the main piece; also the "
                  "laminated sheet's length"});
        o.number("punchedFrontAndBack", a.punchedFrontAndBack,
                 {BookUnit::centimetres, "the same for punched and flat bags"});
        o.number("sidePanel", a.sidePanel,
                 {BookUnit::centimetres, "added to the height for a side panel"});
        o.number("strap", a.strap, {BookUnit::centimetres, "added to the width for one handle"});
        o.number("laminatedSheetWidth", a.laminatedSheetWidth,
                 {BookUnit::centimetres, "added to width and side for the laminated sheet"});
        o.number("laminatedAreaChargeLength", a.laminatedAreaChargeLength,
                 {BookUnit::centimetres,
                  "the laminated sheet's shorter length allowance that the area charge is taken "
                  "on"});
    });
    v.object("rolls", book.rolls, [](Visitor& o, auto& r) {
        // This key's limit is aboveZero rather than notNegative; 40000 cm is a roll of 400 m.
        o.number("lengthInCm", r.lengthInCm,
                 {BookUnit::centimetres,
                  "the length of a roll of handle strap or binding tape (40000 is 400 m)",
                  NumberLimit::aboveZero});
        o.number("handleStrapPrice", r.handleStrapPrice,
                 {BookUnit::yuanPerRoll, "the price of a roll of handle strap"});
        o.number("bindingTapePrice", r.bindingTapePrice,
                 {BookUnit::yuanPerRoll, "the price of a roll of binding tape"});
    });
    v.part("Width");
    v.object("widthCharge", book.widthCharge, [](Visitor& o, auto& w) {
        o.number("narrowUpTo", w.narrowUpTo,
                 {BookUnit::centimetres, "bags up to this width pay the narrow charge"});
        o.number("narrow", w.narrow, {BookUnit::yuanPerBag, "the charge on a narrow bag"});
        // The bond is words only in this list: the describer appends it to the limits column, and
        // the draft walker does not use it.
        o.number("middleBelow", w.middleBelow,
                 {BookUnit::centimetres, "wider bags narrower than this pay the middle charge",
                  NumberLimit::notNegative, "not below widthCharge.narrowUpTo"});
        o.number("middle", w.middle, {BookUnit::yuanPerBag, "the charge on a middle-width bag"});
        o.number("wide", w.wide, {BookUnit::yuanPerBag, "the charge on every wider bag"});
    });
}

// What an order's size and its printing add.
template <class Visitor, class Book>
void visitRunsAndPrinting(Visitor& v, Book& book) {
    v.part("Small orders");
    v.object("smallRunCharges", book.smallRunCharges, [](Visitor& o, auto& s) {
        o.number("upTo", s.upTo,
                 {BookUnit::bags, "orders up to this quantity share the order totals below"});
        // One lambda serves both charges, so both have the same keys under different paths, such
        // as "smallRunCharges.smallRunChargeA.orderTotal".
        const auto charge = [](Visitor& c, auto& one) {
            c.number("orderTotal", one.orderTotal,
                     {BookUnit::yuanPerOrder, "the total a small order shares among its bags"});
            c.number("perBagAbove", one.perBagAbove,
                     {BookUnit::yuanPerBag, "the charge on a bag of a larger order"});
        };
        o.object("smallRunChargeA", s.smallRunChargeA, charge);
        o.object("smallRunChargeB", s.smallRunChargeB, charge);
    });
    v.part("Printing");
    v.object("printing", book.printing, [](Visitor& o, auto& p) {
        o.number("smallOrderUpTo", p.smallOrderUpTo,
                 {BookUnit::bags, "orders up to this quantity pay by the colour, not by the bag"});
        o.number("smallOrderPerColour", p.smallOrderPerColour,
                 {BookUnit::yuanPerColourAndOrder,
                  "what a small order pays a colour, shared among its bags"});
        o.number("otherRate", p.otherRate,
                 {BookUnit::yuanPerColourAndBag,
                  "the rate outside every tier: above the last one, and between the small-order "
                  "limit and the first"});
    });
    // The lambda describes one tier; each visitor decides whether it walks every real item or a
    // single default one.
    v.list("printTiers", book.printTiers,
           "larger orders pay the rate of the tier their quantity falls in",
           [](Visitor& o, auto& tier) {
               // The bond keeps tiers contiguous: with small orders up to 500, tiers could run 500
               // to 1000, then 1000 to 3000.
               o.number(
                   "from", tier.from,
                   {BookUnit::bags, "the tier takes quantities from here", NumberLimit::notNegative,
                    "the first tier's not below printing.smallOrderUpTo; each next one's "
                    "equal to the below of the tier before it"});
               o.number("below", tier.below,
                        {BookUnit::bags, "up to, not including, here", NumberLimit::notNegative,
                         "above the tier's from"});
               o.number("rate", tier.rate,
                        {BookUnit::yuanPerColourAndBag, "the printing rate in the tier"});
           });
}

// The rules of the styles and the fabric that price differently.
template <class Visitor, class Book>
void visitStyleRules(Visitor& v, Book& book) {
    // Defined once before the part so flat and flour bags share every key name, differing only in
    // the prefix "flatBag" or "flourBag".
    const auto flatBag = [](Visitor& o, auto& f) {
        o.number("largeRunFrom", f.largeRunFrom,
                 {BookUnit::bags, "from this quantity the style's large-run rates apply"});
        o.number("flatStyleCharge", f.flatStyleCharge,
                 {BookUnit::yuanPerBag, "the style's own charge"});
        // The same rates lambda describes both largeRun and smallRun.
        const auto rates = [](Visitor& r, auto& one) {
            r.number("sidePrintRate", one.sidePrintRate,
                     {BookUnit::yuanPerColourAndBag,
                      "the printing rate a side colour: the style prints by its sides only"});
            r.number("widthCharge", one.widthCharge,
                     {BookUnit::yuanPerBag, "the width charge in place of the one by width"});
            // chargeB is also a key under fixedCharges and laminated; only the full path tells
            // them apart.
            r.number("chargeB", one.chargeB,
                     {BookUnit::yuanPerBag, "chargeB in place of the fixed one"});
        };
        o.object("largeRun", f.largeRun, rates);
        o.object("smallRun", f.smallRun, rates);
    };
    v.part("Flat and flour bags");
    v.object("flatBag", book.flatBag, flatBag);
    v.object("flourBag", book.flourBag, flatBag);
    v.part("Folding wallet");
    v.object("foldingWallet", book.foldingWallet, [](Visitor& o, auto& w) {
        o.number("widthChargeFactor", w.widthChargeFactor,
                 {BookUnit::factor, "the wallet's width charge is the one by width times this"});
        o.number("printCostFactor", w.printCostFactor,
                 {BookUnit::factor, "the wallet's printing cost is the usual one times this"});
        o.number("walletStyleCharge", w.walletStyleCharge,
                 {BookUnit::yuanPerBag, "the wallet style's own charge"});
    });
    v.part("Laminated fabric");
    v.object("laminated", book.laminated, [](Visitor& o, auto& l) {
        // Kept as a decimalNumber text rather than a number, so the price keeps the form the field
        // shows.
        o.text("clothPriceText", l.clothPriceText, BookText::decimalNumber,
               {BookUnit::yuanPerKilogram,
                "the fabric price a laminated quote writes into the form and prices with, as the "
                "field shows it"});
        o.number("noSmallRunChargeFrom", l.noSmallRunChargeFrom,
                 {BookUnit::bags, "orders below this quantity share the lamination's total"});
        o.number("laminationSmallRunTotal", l.laminationSmallRunTotal,
                 {BookUnit::yuanPerOrder, "the total a smaller laminated order shares"});
        o.number("printPricePerSquareCm", l.printPricePerSquareCm,
                 {BookUnit::yuanPerSquareCentimetreAndColour,
                  "printing a laminated sheet, shared among the order's bags"});
        o.number("chargeB", l.chargeB,
                 {BookUnit::yuanPerBag, "chargeB of a laminated quote, in place of the fixed one"});
        o.number("laminationCharge", l.laminationCharge,
                 {BookUnit::yuanPerBag, "the lamination's charge"});
    });
}

// What a quote letter takes from the book.
template <class Visitor, class Book>
void visitLetterSettings(Visitor& v, Book& book) {
    v.part("The quote letter");
    v.object("letter", book.letter, [](Visitor& o, auto& l) {
        // wholeDays is the limit for this key alone among the keys shown here.
        o.number("validDays", l.validDays,
                 {BookUnit::days,
                  "how long after its date a letter holds (30: a letter of 1 May holds until 31 "
                  "May)",
                  NumberLimit::wholeDays});
    });
    // The built-in book has no exchange rates, but a describer that walks a default item still
    // lists this list's keys.
    v.list(
        "exchangeRates", book.exchangeRates,
        "the currencies a letter may show prices in; a letter asked for one the book lacks "
        "is refused",
        [](Visitor& o, auto& rate) {
            // notNegative fills the limit slot so the bond can follow; for a text key the
            // describer takes its limit words from the text kind, not from this limit.
            o.text("currency", rate.currency, BookText::currencyCode,
                   {BookUnit::currencyCode, "the currency, such as USD", NumberLimit::notNegative,
                    "each currency once"});
            o.number("perYuan", rate.perYuan,
                     {BookUnit::currencyPerYuan, "how many of its units one yuan buys",
                      NumberLimit::aboveZero});
            // Its key name repeats the top-level "date", but its path differs:
            // "exchangeRates[0].date".
            o.text("date", rate.date, BookText::date, {BookUnit::day, "the day the rate was set"});
        });
}

template <class Visitor, class Book>
void visitPriceBook(Visitor& v, Book& book) {
    // The order of these four calls fixes the order of keys in the description, in the key table
    // and in a draft's paths().
    visitBookBasics(v, book);
    visitRunsAndPrinting(v, book);
    visitStyleRules(v, book);
    visitLetterSettings(v, book);
}

}  // namespace bagquote
