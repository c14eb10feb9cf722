// Any bytes as a JSON string: always valid JSON, and well-formed UTF-8 reads back unchanged.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "orders/text_encoding.h"
#include "report/json_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bagquote;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string json;
    bagquote::appendJsonString(json, text);
    FUZZ_CHECK(nlohmann::json::accept(json));
    if (bagquote::isValidUtf8(text)) {
        FUZZ_CHECK(nlohmann::json::parse(json).get<std::string>() == text);
    }
    return 0;
}
