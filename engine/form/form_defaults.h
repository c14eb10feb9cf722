#pragma once

#include <array>
#include <string_view>

#include "engine/form/bag_styles.h"
#include "engine/form/quote_form.h"

namespace bagquote {

// The item value the style list holds beside each style, in list order. A style pick writes it
// into the side width and the side colours; the style rules go by the style's text instead.
inline constexpr std::array kStyleItemValues{0, 0, 0, 0, 0, 0, 0};
static_assert(kStyleItemValues.size() == kBagStylesInListOrder.size());

// A new form has the first style of the list selected.
inline constexpr std::string_view kInitialStyle = kBagStylesInListOrder.front();

// The fabric radio buttons: which is selected, by the name the command line and machine-readable
// output use and by the caption the window shows. "none" selects neither button, which a form
// can hold but a person cannot click.
struct FabricChoice {
    std::string_view name;
    std::string_view caption;  // empty: no button of its own
    bool plainFabric;
    bool laminated;
};

inline constexpr FabricChoice kPlainFabric{"plain", "普通布料", true, false};
inline constexpr FabricChoice kLaminatedFabric{"laminated", "覆膜", false, true};
inline constexpr FabricChoice kNoFabric{"none", "", false, false};
inline constexpr std::array kFabricChoices{kPlainFabric, kLaminatedFabric, kNoFabric};

// A new form prices plain fabric.
inline constexpr FabricChoice kInitialFabric = kPlainFabric;

// The invoice box is unticked on a new form: ticked, a quote adds the invoice surcharge.
inline constexpr bool kInitialInvoice = false;

// The choice a form's radio buttons make: plain wins when both are somehow set, as in a quote.
const FabricChoice& fabricOf(const QuoteForm& form);

}  // namespace bagquote
