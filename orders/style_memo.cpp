/*
 * Memoizes, for each style text, its unknown-style message and its GBK reading; findingsFor
 * chooses where these are kept.
 */
#include "orders/style_memo.h"

#include "orders/input_checks.h"

namespace bagquote {

StyleMemo::Findings& StyleMemo::findingsFor(std::string_view style) {
    // Listed styles share listed_, whose GBK reading is already empty, so they are never
    // converted.
    if (isListedStyle(style)) return listed_;
    if (style.size() > kLongestText) {
        unremembered_ = {bagquote::unknownStyleMessage(style), std::nullopt};
        return unremembered_;
    }
    if (const auto found = remembered_.find(style); found != remembered_.end()) {
        return found->second;
    }
    // Reaching kMostTexts empties the whole map before the new text is added, and references
    // handed out earlier are then no longer valid.
    if (remembered_.size() == kMostTexts) remembered_.clear();
    return remembered_.emplace(style, Findings{bagquote::unknownStyleMessage(style), std::nullopt})
        .first->second;
}

const std::string& StyleMemo::unknownStyleMessage(std::string_view style) {
    return findingsFor(style).unknownStyleMessage;
}

const std::string& StyleMemo::knownStyleAsGbk(std::string_view style) {
    Findings& findings = findingsFor(style);
    if (!findings.knownStyleAsGbk) {
        std::string asGbk;
        if (!findings.unknownStyleMessage.empty()) {
            // The GBK converter is opened only for the first text that needs it, and only unknown
            // styles are tried.
            if (!gbk_) gbk_.emplace(Encoding::gbk);
            if (!gbk_->toUtf8(style, asGbk) || !isListedStyle(asGbk)) {
                asGbk.clear();
            }
        }
        findings.knownStyleAsGbk = std::move(asGbk);
    }
    return *findings.knownStyleAsGbk;
}

}  // namespace bagquote
