#include "register/store/sqlite_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "register/schema/register_schema.h"
#include "register/store/signal_hold.h"

namespace bagquote {
namespace {

// These are the 16 bytes every SQLite database file begins with. The explicit length keeps the
// trailing NUL in the view.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderSize = 100;
// SQLite's header holds the application id as a big-endian 32-bit number at byte 68.
constexpr std::size_t kApplicationIdOffset = 68;

RegisterFault systemFault(FaultKind kind, const std::string& doing, const std::string& path,
                          int error) {
    return {kind, doing + " the register " + path + ": " + std::strerror(error)};
}

RegisterFault notARegister(const std::string& path, std::string_view why) {
    return {FaultKind::notARegister, path + " is not a quote register (" + std::string(why) + ")"};
}

// Whether the file's header is a register's: read with read(2), before SQLite sees the file,
// so that nothing of another program's is ever opened for writing.
Result checkHeader(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return systemFault(FaultKind::cannotOpen, "cannot open", path, errno);
    }
    struct stat status {};
    std::array<unsigned char, kHeaderSize> header{};
    ssize_t size = 0;
    // A directory can be opened for reading, but reading it would fail, so it is reported plainly
    // first.
    if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(descriptor);
        return notARegister(path, "a directory");
    }
    // A single read is retried only on EINTR. Fewer than 100 bytes counts as not a SQLite
    // database.
    do {
        size = ::read(descriptor, header.data(), header.size());
    } while (size < 0 && errno == EINTR);
    // errno is saved before close, which could change it.
    const int readError = errno;
    ::close(descriptor);
    if (size < 0) return systemFault(FaultKind::cannotOpen, "cannot read", path, readError);
    if (size == 0) return notARegister(path, "an empty file");
    if (static_cast<std::size_t>(size) < kHeaderSize ||
        std::memcmp(header.data(), kSqliteMagic.data(), kSqliteMagic.size()) != 0) {
        return notARegister(path, "not a SQLite database");
    }
    std::uint32_t application = 0;
    // Builds the number big-endian, so header bytes 00 00 01 02 give 258.
    for (std::size_t at = 0; at < 4; ++at) {
        application = application << 8 | header[kApplicationIdOffset + at];
    }
    if (application != static_cast<std::uint32_t>(kSqliteApplicationId)) {
        return notARegister(path, "a SQLite database of another program");
    }
    return Done{};
}

// Makes the folders of a path that are missing, readable by the user alone.
Result makeFolders(const std::string& path) {
    // Starts at index 1 so that a leading slash does not try to make the root. Each prefix up to a
    // slash is made in turn: "a/b/c.db" makes "a", then "a/b". A folder that already exists is
    // accepted.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            return systemFault(FaultKind::cannotOpen, "cannot make the folder of", path, errno);
        }
    }
    return Done{};
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // Examples: "c.db" gives ".", and "/c.db" gives "/".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void removeDatabaseFiles(const std::string& path) {
    // The empty suffix removes the database file itself. Failures are ignored, since the companion
    // files may not exist.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        ::unlink((path + suffix).c_str());
    }
}

// Syncs a file or folder to the disk.
bool synced(const std::string& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool done = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return done;
}

Result runPragma(SqliteConnection& connection, std::string_view pragma) {
    Outcome<std::vector<SqlRow>> done = connection.run(pragma, {});
    if (!done) return done.fault();
    return Done{};
}

// Every connection: each commit synced to the disk before it returns, references kept.
Result setUpConnection(SqliteConnection& connection) {
    for (const std::string_view pragma :
         {"PRAGMA synchronous = FULL", "PRAGMA foreign_keys = ON"}) {
        if (Result done = runPragma(connection, pragma); !done) return done;
    }
    return Done{};
}

}  // namespace

SqliteRegisterStore::SqliteRegisterStore(std::string path, std::chrono::milliseconds busyTimeout)
    : path_(std::move(path)), busyTimeout_(busyTimeout) {}

// Returns true at once when a connection is already kept.
Outcome<bool> SqliteRegisterStore::openExisting() {
    if (connection_) return true;
    struct stat status {};
    if (::stat(path_.c_str(), &status) != 0) {
        // A missing file means there is no register yet: false, and no fault.
        if (errno == ENOENT) return false;
        return systemFault(FaultKind::cannotOpen, "cannot open", path_, errno);
    }
    if (Result header = checkHeader(path_); !header) return header.fault();
    // A file that may not be written is opened for reading only; one on a read-only file system
    // as one that nothing changes, since SQLite could not make the log's index beside it.
    SqliteOpening opening = SqliteOpening::readWrite;
    if (::access(path_.c_str(), W_OK) != 0) {
        struct statvfs fileSystem {};
        const bool readOnlyFileSystem =
            ::statvfs(path_.c_str(), &fileSystem) == 0 && (fileSystem.f_flag & ST_RDONLY) != 0;
        opening = readOnlyFileSystem ? SqliteOpening::unchangeable : SqliteOpening::readOnly;
    }
    Outcome<std::unique_ptr<SqliteConnection>> opened =
        SqliteConnection::open(path_, opening, busyTimeout_);
    if (!opened) {
        RegisterFault fault = opened.fault();
        fault.message = "cannot open the register " + path_ + ": " + fault.message;
        return fault;
    }
    if (Result setUp = setUpConnection(**opened); !setUp) {
        RegisterFault fault = setUp.fault();
        fault.message = "cannot open the register " + path_ + ": " + fault.message;
        return fault;
    }
    // Called without create, so an existing file with no schema is reported as not a register
    // rather than as absent.
    Outcome<bool> prepared = prepareRegister(**opened, path_, false);
    if (!prepared) return prepared.fault();
    if (!*prepared) return notARegister(path_, "an empty SQLite database");
    // The connection is kept only after every check passes, so a failure leaves connection_ empty
    // and the next call starts over.
    connection_ = std::move(*opened);
    return true;
}

Result SqliteRegisterStore::create() {
    if (Result folders = makeFolders(path_); !folders) return folders;
    // Made whole under a temporary name, then linked into place: no program ever sees a
    // register half made, and of two programs making it at once, one's is kept.
    const SignalHold hold;  // SIGINT, SIGTERM and SIGHUP wait until the temporary file is gone
    // mkstemp replaces the X's with a unique suffix. The file sits beside the target, which link
    // needs.
    std::string temporary = path_ + ".new-XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return systemFault(FaultKind::cannotOpen, "cannot make", path_, errno);
    ::close(descriptor);  // mkstemp made it with mode 0600, which SQLite's own files take too
    // Removes the temporary file and any journal or WAL files SQLite made beside it.
    const auto fail = [&](RegisterFault fault) {
        removeDatabaseFiles(temporary);
        return fault;
    };
    {
        Outcome<std::unique_ptr<SqliteConnection>> opened =
            SqliteConnection::open(temporary, SqliteOpening::readWrite, busyTimeout_);
        if (!opened) {
            return fail({opened.fault().kind,
                         "cannot make the register " + path_ + ": " + opened.fault().message});
        }
        Result setUp = setUpConnection(**opened);
        // setUp's fault is carried into made, so a single check covers both steps.
        Outcome<bool> made = setUp ? prepareRegister(**opened, path_, true) : setUp.fault();
        if (!made) return fail(made.fault());
        // WAL mode is set while the file is still private to this program.
        if (Result wal = runPragma(**opened, "PRAGMA journal_mode = WAL"); !wal) {
            return fail({wal.fault().kind,
                         "cannot make the register " + path_ + ": " + wal.fault().message});
        }
    }  // closed: the log written into the file
    // The file is synced before linking, so its contents are on disk before the register's name
    // appears.
    if (!synced(temporary, O_RDONLY)) {
        return fail(systemFault(FaultKind::failed, "cannot make", path_, errno));
    }
    // EEXIST means another program linked its register first. That one is kept, and the
    // openExisting that follows checks whichever file is in place.
    if (::link(temporary.c_str(), path_.c_str()) != 0 && errno != EEXIST) {
        return fail(systemFault(FaultKind::cannotOpen, "cannot make", path_, errno));
    }
    // Removes only the temporary name and its companions; the linked name keeps the data.
    removeDatabaseFiles(temporary);
    (void)synced(folderOf(path_), O_RDONLY | O_DIRECTORY);
    return Done{};
}

Outcome<SqlConnection*> SqliteRegisterStore::forReading() {
    Outcome<bool> opened = openExisting();
    if (!opened) return opened.fault();
    return *opened ? connection_.get() : nullptr;
}

Outcome<SqlConnection*> SqliteRegisterStore::forWriting() {
    Outcome<bool> opened = openExisting();
    if (!opened) return opened.fault();
    if (!*opened) {
        if (Result made = create(); !made) return made.fault();
        // The register is opened again after create, so the new file goes through the same header
        // and schema checks.
        opened = openExisting();
        if (!opened) return opened.fault();
    }
    // readOnly reflects the access chosen in openExisting from the file's mode and its file
    // system.
    if (connection_->readOnly()) {
        return RegisterFault{FaultKind::readOnly,
                             "cannot write to the register " + path_ +
                                 ": it is read-only (its mode, or its file system)"};
    }
    if (!writable_) {
        if (Result wal = runPragma(*connection_, "PRAGMA journal_mode = WAL"); !wal) {
            return RegisterFault{wal.fault().kind, "cannot write to the register " + path_ + ": " +
                                                       wal.fault().message};
        }
        writable_ = true;
    }
    return connection_.get();
}

}  // namespace bagquote
