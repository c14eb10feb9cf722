#pragma once

#include <string>
#include <vector>

namespace bagquote {

// Every figure the factory sets: the prices, rates and charges of a quote, the quantities and
// widths at which they change, the rolls and the cutting allowances. A book is data (the
// built-in one is a JSON file embedded at build time), read and checked by readPriceBook; the
// engine prices with the book it is handed and holds no price of its own. Lengths are in cm,
// prices in yuan, quantities in pieces.
struct PriceBook {
    // Lengths added in cutting: to twice the height for front and back (and the main piece), the
    // same for punched and flat bags, to the height for a side panel, to the width for one
    // handle, to the width and side for the laminated sheet, and to its length (in place of
    // frontAndBack) for the laminated area charge.
    struct Allowances {
        double frontAndBack;
        double punchedFrontAndBack;
        double sidePanel;
        double strap;
        double laminatedSheetWidth;
        double laminatedAreaChargeLength;
        bool operator==(const Allowances&) const = default;
    };

    // Handle strap and binding tape come in rolls of one length and price.
    struct Rolls {
        double lengthInCm;
        double handleStrapPrice;
        double bindingTapePrice;
        bool operator==(const Rolls&) const = default;
    };

    struct FixedCharges {
        double chargeA;
        double chargeB;
        bool operator==(const FixedCharges&) const = default;
    };

    // A charge a bag by the bag's width: up to narrowUpTo, below middleBelow, and wider.
    struct WidthCharge {
        double narrowUpTo;
        double narrow;
        double middleBelow;
        double middle;
        double wide;
        bool operator==(const WidthCharge&) const = default;
    };

    // An order of up to upTo pieces shares a fixed total; a larger one pays a charge a bag.
    struct SmallRunCharge {
        double orderTotal;
        double perBagAbove;
        bool operator==(const SmallRunCharge&) const = default;
    };
    struct SmallRunCharges {
        double upTo;
        SmallRunCharge smallRunChargeA;
        SmallRunCharge smallRunChargeB;
        bool operator==(const SmallRunCharges&) const = default;
    };

    // Printing: orders up to smallOrderUpTo pay an amount a colour for the whole order; larger
    // ones a rate a colour and bag by the tier their quantity falls in, or otherRate outside
    // every tier.
    struct Printing {
        double smallOrderUpTo;
        double smallOrderPerColour;
        double otherRate;
        bool operator==(const Printing&) const = default;
    };
    struct PrintTier {
        double from;   // the tier takes quantities from here ...
        double below;  // ... up to, not including, here
        double rate;
        bool operator==(const PrintTier&) const = default;
    };

    // Flat and flour bags print by side colours only, with rates that change at largeRunFrom.
    struct FlatBagRates {
        double sidePrintRate;
        double widthCharge;
        double chargeB;
        bool operator==(const FlatBagRates&) const = default;
    };
    struct FlatBagPrices {
        double largeRunFrom;
        double flatStyleCharge;
        FlatBagRates largeRun;
        FlatBagRates smallRun;
        bool operator==(const FlatBagPrices&) const = default;
    };

    // The folding-wallet style scales the width charge and the printing cost.
    struct FoldingWallet {
        double widthChargeFactor;
        double printCostFactor;
        double walletStyleCharge;
        bool operator==(const FoldingWallet&) const = default;
    };

    // Laminated fabric: its price, written into the form as this text, a total spread over orders
    // below noSmallRunChargeFrom, printing by sheet area and colour for the whole order, and
    // two fixed charges.
    struct Laminated {
        std::string clothPriceText;
        double noSmallRunChargeFrom;
        double laminationSmallRunTotal;
        double printPricePerSquareCm;
        double chargeB;
        double laminationCharge;
        bool operator==(const Laminated&) const = default;
    };

    // The quote letter: how many days after its date a quote holds.
    struct Letter {
        double validDays;
        bool operator==(const Letter&) const = default;
    };

    // A currency a letter may show prices in: how many of its units one yuan buys, as the
    // factory set it on `date`. Codes are three upper-case letters (ISO 4217), each once.
    struct ExchangeRate {
        std::string currency;
        double perYuan;
        std::string date;
        bool operator==(const ExchangeRate&) const = default;
    };

    std::string version;  // as the window's version line shows it
    std::string date;     // effective from, YYYY-MM-DD
    double invoiceRate;
    double areaChargePerSquareMetre;
    FixedCharges fixedCharges;
    Allowances allowances;
    Rolls rolls;
    WidthCharge widthCharge;
    SmallRunCharges smallRunCharges;
    Printing printing;
    std::vector<PrintTier> printTiers;
    FlatBagPrices flatBag;
    FlatBagPrices flourBag;
    FoldingWallet foldingWallet;
    Laminated laminated;
    Letter letter;
    std::vector<ExchangeRate> exchangeRates;  // none in the built-in book

    friend bool operator==(const PriceBook&, const PriceBook&) = default;
};

}  // namespace bagquote
