#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/form/memory_form.h"

namespace bagquote {

// An order that a change of prices is tried on: its form, and where it came from.
struct SampleOrder {
    MemoryForm form;
    std::size_t line = 0;  // the line of the file it was read from; 0 for a standard sample
};

// The standard samples: every style in three sizes with their print colours, from a small order
// to a large one, on plain and laminated fabric, without and with an invoice; in that nesting.
std::vector<SampleOrder> standardSampleOrders();

// An order in one line, as a person reads it: "普通带手提带侧面 30×40×8cm 2+0色 5000个 覆膜 发票".
std::string sampleOrderLabel(const SampleOrder& order);

}  // namespace bagquote
