// Any bytes, malformed UTF-8 and huge texts included, read as a number without crashing.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/numbers/text_to_real.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bagquote;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string folded = foldFullWidth(text);
    FUZZ_CHECK(foldFullWidth(folded) == folded);  // folding twice changes nothing
    FUZZ_CHECK(folded.size() <= text.size());
    const double value = textToReal(text);
    // Reading folds first, so the folded text reads the same, to the bit.
    FUZZ_CHECK(std::bit_cast<std::uint64_t>(textToReal(folded)) ==
               std::bit_cast<std::uint64_t>(value));
    return 0;
}
