#pragma once

#include <functional>

#include "report/quote_result.h"

namespace bagquote {

// How the window shows a quote's result; returns once the person has seen it. The program shows
// the report box; tests keep the results instead.
using ReportPresenter = std::function<void(const QuoteResult&)>;

}  // namespace bagquote
