#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bagquote {

// Where a register lives: a SQLite file, or a PostgreSQL database named by a postgresql:// (or
// postgres://) URL, which libpq reads with its service file and password file.
struct RegisterLocation {
    enum class Kind { sqliteFile, postgresql };
    Kind kind = Kind::sqliteFile;
    std::string target;     // the path, or the URL as given, to connect with
    std::string shownName;  // the path, or the URL without any password: what messages name
};

// The file name of the register under the user's data folder.
inline constexpr std::string_view kDefaultRegisterFile = "bagquote/register.sqlite3";

struct RegisterLocating {
    std::optional<RegisterLocation> location;
    std::string error;
};

// The register named by --register (`option`), else by BAGQUOTE_REGISTER (`environment`), else
// the default file in $XDG_DATA_HOME (an absolute path), else in $HOME/.local/share. Unset
// variables are empty texts.
RegisterLocating locateRegister(std::optional<std::string_view> option,
                                std::string_view environment, std::string_view xdgDataHome,
                                std::string_view home);

// A register named by a text: a URL of PostgreSQL, anything else a SQLite file's path.
RegisterLocation registerLocationOf(std::string_view name);

bool isPostgresqlUrl(std::string_view name);

// The URL with the password of its user information and any "password" parameter left out.
std::string urlWithoutPassword(std::string_view url);

}  // namespace bagquote
