#include "register/register_location.h"

#include <array>

namespace bagquote {
namespace {

// Matched as exact, case-sensitive prefixes of the name.
constexpr std::array<std::string_view, 2> kPostgresqlSchemes{"postgresql://", "postgres://"};

// The query "a=1&password=x&b=2" without its password parameter: "a=1&b=2".
std::string queryWithoutPassword(std::string_view query) {
    std::string kept;
    while (!query.empty()) {
        // find gives npos when no '&' is left, and the min turns that into the end of the last
        // parameter.
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view parameter = query.substr(0, end);
        // Drops both "password=..." and a bare "password" with no value; every other parameter is
        // kept in its order, so "a=1&password=x&b=2" gives "a=1" then "&b=2".
        if (!parameter.starts_with("password=") && parameter != "password") {
            if (!kept.empty()) kept += '&';
            kept += parameter;
        }
        // end + 1 steps over the '&'; on the last parameter the min keeps it at the size, so the
        // view empties and the loop ends.
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return kept;
}

}  // namespace

bool isPostgresqlUrl(std::string_view name) {
    for (const std::string_view scheme : kPostgresqlSchemes) {
        if (name.starts_with(scheme)) return true;
    }
    return false;
}

std::string urlWithoutPassword(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    // Without "://" there is no user information or query to strip, so the text comes back
    // unchanged.
    if (schemeEnd == std::string_view::npos) return std::string(url);
    const std::size_t authorityStart = schemeEnd + 3;
    // The '?' is searched for only after the authority, and with no query queryStart is the URL's
    // size.
    const std::size_t queryStart = std::min(url.find('?', authorityStart), url.size());
    std::string shown(url.substr(0, authorityStart));
    std::string_view rest = url.substr(authorityStart, queryStart - authorityStart);
    // The user information ends at the last "@" before the query: a password may hold "@".
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        const std::string_view userInformation = rest.substr(0, at);
        shown += userInformation.substr(0, userInformation.find(':'));
        // The '@' stays in rest, so the host follows the user name as "@host/db".
        rest.remove_prefix(at);
    }
    shown += rest;
    if (queryStart < url.size()) {
        const std::string query = queryWithoutPassword(url.substr(queryStart + 1));
        // When every parameter was a password, the '?' is left out too.
        if (!query.empty()) shown += "?" + query;
    }
    return shown;
}

RegisterLocation registerLocationOf(std::string_view name) {
    if (isPostgresqlUrl(name)) {
        return {RegisterLocation::Kind::postgresql, std::string(name), urlWithoutPassword(name)};
    }
    return {RegisterLocation::Kind::sqliteFile, std::string(name), std::string(name)};
}

RegisterLocating locateRegister(std::optional<std::string_view> option,
                                std::string_view environment, std::string_view xdgDataHome,
                                std::string_view home) {
    if (option) {
        // A --register given but empty is an error; it does not fall back to the environment or
        // the default.
        if (option->empty())
            return {std::nullopt, "--register needs a file or a postgresql:// URL"};
        return {registerLocationOf(*option), ""};
    }
    if (!environment.empty()) return {registerLocationOf(environment), ""};
    std::string dataHome;
    // Only an absolute XDG_DATA_HOME counts; a relative or empty one falls through to HOME.
    if (xdgDataHome.starts_with('/')) {
        dataHome = xdgDataHome;
    } else if (!home.empty()) {
        dataHome = std::string(home) + "/.local/share";
    } else {
        return {std::nullopt,
                "no register named: give --register or BAGQUOTE_REGISTER, or set HOME"};
    }
    return {registerLocationOf(dataHome + "/" + std::string(kDefaultRegisterFile)), ""};
}

}  // namespace bagquote
