// How fast the quote register is: a durable save beside the disk's own sync, the first page of
// a register of 1,000,000 quotes filtered by customer beside the first page unfiltered, and
// requoting 10,000 open quotes with a new book beside the bare quote runs.
//
// The registers are made once and kept in $BAGQUOTE_BENCH_FOLDER (default: register-bench in
// the working folder); making the 1,000,000 quotes takes minutes. With
// $BAGQUOTE_BENCH_POSTGRESQL (a URL, as bench/register_benchmark.sh gives it) the page and the
// requote are measured on PostgreSQL too.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prices/built_in_price_book.h"
#include "register/quote_register.h"
#include "register/register_clock.h"
#include "register/requote.h"
#include "register/store/quote_keys.h"
#include "register/store/quote_rows.h"
#include "register/store/register_store.h"
#include "register/store/transaction.h"
#include "report/quote_result.h"

namespace bagquote {
namespace {

constexpr std::size_t kLargeRegister = 1'000'000;
constexpr std::size_t kOpenQuotes = 10'000;
constexpr std::size_t kCustomers = 20'000;
constexpr std::size_t kPageSize = 50;
constexpr std::array<std::string_view, 10> kNames{"华联",   "永辉", "物美", "Acme",  "Lotus",
                                                  "大润发", "联华", "世纪", "Metro", "百佳"};

std::string benchFolder() {
    const char* folder = std::getenv("BAGQUOTE_BENCH_FOLDER");
    const std::string path = folder != nullptr ? folder : "register-bench";
    std::filesystem::create_directories(path);
    return path;
}

std::string postgresqlUrl() {
    const char* url = std::getenv("BAGQUOTE_BENCH_POSTGRESQL");
    return url != nullptr ? url : "";
}

// One in ten customers' names holds each of the ten names; each ends in its own five digits.
std::string customerName(std::size_t customer) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%05zu", customer);
    return std::string(kNames[customer % kNames.size()]) + "袋业-" + digits;
}

// A few different orders, priced with the book.
std::vector<QuoteToSave> sampleQuotes(const PriceBook& book) {
    const auto stored = std::make_shared<const StoredPriceBook>(storedPriceBook(book));
    std::vector<QuoteToSave> quotes;
    for (const std::string_view style : kBagStylesInListOrder) {
        for (const char* quantity : {"1000", "2000", "5000", "12000"}) {
            MemoryForm form;
            form.setStyleText(style);
            form.setText(TextField::quantity, quantity);
            quotes.push_back(quoteToSave(form, book, stored, {"", "王经理", "样品"}));
        }
    }
    return quotes;
}

void check(const Result& done) {
    if (!done) throw std::runtime_error(done.fault().message);
}

void run(SqlConnection& connection, std::string_view sql, std::span<const SqlValue> values = {}) {
    Outcome<std::vector<SqlRow>> done = connection.run(sql, values);
    if (!done) throw std::runtime_error(done.fault().message);
}

// The numbers 1 to ?, as each database makes a series.
constexpr DialectSql kSeries{
    "WITH RECURSIVE series(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM series WHERE i < ?) ",
    "WITH series(i) AS (SELECT generate_series(1, CAST(? AS bigint))) "};
// A quote number of a serial in the year of a time.
constexpr DialectSql kNumber{
    "'BQ-' || strftime('%Y', at, 'unixepoch') || '-' || printf('%06d', serial)",
    // lpad cuts a longer text to the length: seven digits stay seven.
    "'BQ-' || to_char(to_timestamp(at), 'YYYY') || '-' ||"
    " lpad(CAST(serial AS text), greatest(6, length(CAST(serial AS text))), '0')"};
constexpr DialectSql kYear{"CAST(strftime('%Y', saved_at, 'unixepoch') AS integer)",
                           "CAST(to_char(to_timestamp(saved_at), 'YYYY') AS integer)"};

// Fills a register with `count` quotes, oldest first, a quote every 90 seconds up to now, for
// 20,000 customers. The samples' quotes and the customers are saved as the register saves
// them; the quotes are then copied from the samples in the database, each with its own number,
// time and customer, since 1,000,000 saves one by one would take an hour on a busy machine.
void fillRegister(const RegisterLocation& location, std::size_t count) {
    QuoteRegister quotes(location);
    const Outcome<std::uint64_t> held = quotes.count({});
    if (held && *held >= count) return;
    std::unique_ptr<RegisterStore> store = makeRegisterStore(location, kDefaultBusyTimeout);
    Outcome<SqlConnection*> opened = store->forWriting();
    if (!opened) throw std::runtime_error(opened.fault().message);
    SqlConnection& connection = **opened;
    const SqlDialect dialect = connection.dialect();
    run(connection, "DELETE FROM status_changes");
    run(connection, "DELETE FROM quotes");
    Outcome<Transaction> transaction = Transaction::forWriting(connection);
    if (!transaction) throw std::runtime_error(transaction.fault().message);
    const std::vector<QuoteToSave> samples = sampleQuotes(builtInPriceBook());
    for (std::size_t customer = 0; customer < kCustomers; ++customer) {
        if (!customerIdFor(connection, customerName(customer))) {
            throw std::runtime_error("cannot add a customer");
        }
    }
    // The samples, with the serials 1 to their count; the copies follow them.
    const RegisterTime now = registerNow();
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const QuoteNumber number{2000, index + 1, 1};
        check(insertQuote(connection, samples[index], number, std::nullopt, now));
    }
    Outcome<std::vector<SqlRow>> first =
        connection.run("SELECT (SELECT min(id) FROM quotes), (SELECT min(id) FROM customers)", {});
    if (!first) throw std::runtime_error(first.fault().message);
    const auto sampleCount = static_cast<std::int64_t>(samples.size());
    const std::array<SqlValue, 8> values{static_cast<std::int64_t>(count),
                                         now.time_since_epoch().count(),
                                         static_cast<std::int64_t>(count),
                                         sampleCount,
                                         first->front()[0],
                                         sampleCount,
                                         first->front()[1],
                                         static_cast<std::int64_t>(kCustomers)};
    run(connection,
        std::string(kSeries.in(dialect)) +
            "INSERT INTO quotes (number, base_number, revision, saved_at, customer, contact, note,"
            " form, unit_price, order_total, report, price_book, valid_until, status,"
            " status_reason, customer_id, quantity, unit_price_cents, order_total_cents)"
            " SELECT " +
            std::string(kNumber.in(dialect)) + ", " + std::string(kNumber.in(dialect)) +
            ", 1, at, c.name, t.contact, t.note, t.form, t.unit_price, t.order_total, t.report,"
            " t.price_book, t.valid_until, t.status, t.status_reason, c.id, t.quantity,"
            " t.unit_price_cents, t.order_total_cents"
            " FROM (SELECT i, ? - 90 * (? - i) AS at, ? + i AS serial FROM series) AS s"
            " JOIN quotes t ON t.id = ? + s.i % ? JOIN customers c ON c.id = ? + s.i % ?"
            " ORDER BY s.i",
        values);
    run(connection,
        "INSERT INTO status_changes (quote, changed_at, status, reason)"
        " SELECT id, saved_at, status, '' FROM quotes");
    run(connection, "DELETE FROM number_counters");
    run(connection, "INSERT INTO number_counters (year, last) SELECT " +
                        std::string(kYear.in(dialect)) + ", max(id) FROM quotes GROUP BY 1");
    check(transaction->commit());
    // Fresh statistics for the planner, as a register in use has them.
    run(connection, "ANALYZE");
}

RegisterLocation largeRegister(bool postgresql) {
    return postgresql ? registerLocationOf(postgresqlUrl())
                      : registerLocationOf(benchFolder() + "/one-million.sqlite3");
}

// The disk's own price of durability: one 8 kB write and fdatasync, as a commit needs at least.
void DiskSyncOf8kB(benchmark::State& state) {
    const std::string path = benchFolder() + "/sync-anchor";
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    std::array<char, 8192> page{};
    for (auto _ : state) {
        if (::pwrite(file, page.data(), page.size(), 0) != static_cast<ssize_t>(page.size()) ||
            ::fdatasync(file) != 0) {
            state.SkipWithError("cannot write and sync");
            break;
        }
    }
    ::close(file);
}
BENCHMARK(DiskSyncOf8kB)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// One save on SQLite with full durability: its transaction synced to the disk before it returns.
void SaveOnSqlite(benchmark::State& state, const std::string& folder) {
    const std::string path = folder + "/saves.sqlite3";
    QuoteRegister quotes(registerLocationOf(path));
    const QuoteToSave quote = sampleQuotes(builtInPriceBook()).front();
    if (!quotes.save(quote, registerNow())) {  // made, so that the loop times saves alone
        state.SkipWithError("cannot make the register");
        return;
    }
    for (auto _ : state) {
        if (!quotes.save(quote, registerNow())) {
            state.SkipWithError("a save failed");
            break;
        }
    }
}
BENCHMARK_CAPTURE(SaveOnSqlite, disk, benchFolder())
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
// On tmpfs, where a sync costs nothing: what the register itself adds.
BENCHMARK_CAPTURE(SaveOnSqlite, tmpfs, "/dev/shm")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The first page of the 1,000,000 quotes, newest first, filtered as given.
void FirstPage(benchmark::State& state, bool postgresql, QuoteFilter filter) {
    if (postgresql && postgresqlUrl().empty()) {
        state.SkipWithError("no PostgreSQL: set BAGQUOTE_BENCH_POSTGRESQL");
        return;
    }
    const RegisterLocation location = largeRegister(postgresql);
    fillRegister(location, kLargeRegister);
    QuoteRegister quotes(location);
    ListPage page;
    page.limit = kPageSize;
    std::size_t found = 0;
    for (auto _ : state) {
        Outcome<std::vector<QuoteRecord>> records = quotes.list(filter, page);
        if (!records) {
            state.SkipWithError(records.fault().message.c_str());
            break;
        }
        found = records->size();
    }
    state.counters["rows"] = static_cast<double>(found);
}

QuoteFilter byCustomer(std::string part) {
    QuoteFilter filter;
    filter.customer = std::move(part);
    return filter;
}

// One customer of 20,000 (50 quotes), by the digits its name ends in.
BENCHMARK_CAPTURE(FirstPage, sqlite_one_customer, false, byCustomer("07431"))
    ->Unit(benchmark::kMillisecond);
// A name that 2,000 customers share (100,000 quotes).
BENCHMARK_CAPTURE(FirstPage, sqlite_many_customers, false, byCustomer("华联"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPage, sqlite_unfiltered, false, QuoteFilter{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPage, postgresql_one_customer, true, byCustomer("07431"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPage, postgresql_many_customers, true, byCustomer("华联"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstPage, postgresql_unfiltered, true, QuoteFilter{})
    ->Unit(benchmark::kMillisecond);

// A book whose fixed charge is 5 fen more.
PriceBook newBook() {
    PriceBook book = builtInPriceBook();
    book.fixedCharges.chargeA += 0.05;
    return book;
}

// What `register requote --open` does but print: every open quote read and quoted again.
void RequoteOpenQuotes(benchmark::State& state, bool postgresql) {
    if (postgresql && postgresqlUrl().empty()) {
        state.SkipWithError("no PostgreSQL: set BAGQUOTE_BENCH_POSTGRESQL");
        return;
    }
    // PostgreSQL has one register, the large one: its first 10,000 quotes are those read.
    const RegisterLocation location =
        postgresql ? largeRegister(true)
                   : registerLocationOf(benchFolder() + "/ten-thousand-open.sqlite3");
    fillRegister(location, postgresql ? kLargeRegister : kOpenQuotes);
    QuoteRegister quotes(location);
    const PriceBook book = newBook();
    const auto stored = std::make_shared<const StoredPriceBook>(storedPriceBook(book));
    QuoteFilter open;
    open.openOnly = true;
    for (auto _ : state) {
        std::size_t requoted = 0;
        ListPage page;
        page.descending = false;
        page.limit = 1000;
        while (requoted < kOpenQuotes) {
            Outcome<std::vector<QuoteRecord>> records = quotes.list(open, page);
            if (!records || records->empty()) break;
            for (const QuoteRecord& record : *records) {
                benchmark::DoNotOptimize(requote(record, book, stored));
            }
            requoted += records->size();
            page.after = records->back().position();
        }
        if (requoted < kOpenQuotes) state.SkipWithError("too few open quotes");
    }
}
BENCHMARK_CAPTURE(RequoteOpenQuotes, sqlite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequoteOpenQuotes, postgresql, true)->Unit(benchmark::kMillisecond);

// The anchor: the same number of quote runs with their reports, without any register.
void QuoteRunsAlone(benchmark::State& state) {
    const PriceBook book = newBook();
    const std::vector<QuoteToSave> samples = sampleQuotes(book);
    for (auto _ : state) {
        for (std::size_t index = 0; index < kOpenQuotes; ++index) {
            MemoryForm form = MemoryForm::copyOf(samples[index % samples.size()].form);
            benchmark::DoNotOptimize(runQuote(form, book));
        }
    }
}
BENCHMARK(QuoteRunsAlone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bagquote
