// The register's behaviour, the same on both stores: SQLite always, PostgreSQL where
// $BAGQUOTE_TEST_POSTGRESQL names a database (tests/register/program/with_postgresql.sh).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prices/built_in_price_book.h"
#include "register/quote_register.h"
#include "register/register_clock.h"
#include "register/stored_price_book.h"
#include "report/letter_reference.h"
#include "tests/register/register_fixture.h"

namespace bagquote {
namespace {

using testing_support::rowsOf;
using testing_support::sampleQuote;
using testing_support::TemporaryFolder;
using testing_support::yearOf;

std::vector<std::string> availableStores() {
    std::vector<std::string> stores{"sqlite"};
    if (!testing_support::testPostgresqlUrl().empty()) stores.push_back("postgresql");
    return stores;
}

class RegisterStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "postgresql") {
            const std::string url = testing_support::testPostgresqlUrl();
            testing_support::dropPostgresqlRegister(url);
            location_ = registerLocationOf(url);
        } else {
            location_ = registerLocationOf(folder_.file("register.sqlite3"));
        }
        register_ = std::make_unique<QuoteRegister>(location_);
    }

    QuoteRegister& quotes() { return *register_; }

    std::string save(const QuoteToSave& quote, RegisterTime at = registerNow()) {
        Outcome<std::string> number = quotes().save(quote, at);
        EXPECT_TRUE(number) << number.fault().message;
        return number ? *number : std::string();
    }

    std::string save(const std::string& customer, RegisterTime at = registerNow()) {
        return save(sampleQuote({customer, "", ""}), at);
    }

    SavedQuote find(const std::string& number) {
        Outcome<SavedQuote> quote = quotes().find(number);
        EXPECT_TRUE(quote) << quote.fault().message;
        return quote ? *quote : SavedQuote{};
    }

    std::vector<std::string> numbersOf(const QuoteFilter& filter, ListPage page = {}) {
        Outcome<std::vector<QuoteRecord>> records = quotes().list(filter, page);
        EXPECT_TRUE(records) << records.fault().message;
        std::vector<std::string> numbers;
        if (records) {
            for (const QuoteRecord& record : *records) numbers.push_back(record.number);
        }
        return numbers;
    }

    TemporaryFolder folder_;
    RegisterLocation location_;
    std::unique_ptr<QuoteRegister> register_;
};

TEST_P(RegisterStoreTest, NumbersQuotesInTurnAndFindsEachAsItWasSaved) {
    MemoryForm form;
    form.setText(TextField::quantity, "5000");
    form.setStyleText("面粉袋");
    form.setFabric(kLaminatedFabric);
    form.setChecked(Choice::invoice, true);
    const QuoteToSave quote = sampleQuote(form, {"华联超市", "王经理 138-0000-0000", "急单"});
    const RegisterTime now = registerNow();
    const std::string year = yearOf(now);
    EXPECT_EQ(save(quote, now), "BQ-" + year + "-000001");
    EXPECT_EQ(save("Other"), "BQ-" + year + "-000002");

    const SavedQuote saved = find("BQ-" + year + "-000001");
    const QuoteRecord& record = saved.record;
    EXPECT_EQ(record.savedAt, now);
    EXPECT_EQ(record.details, quote.details);
    for (const TextField field : kAllTextFields) {
        EXPECT_EQ(record.form.text(field), form.text(field)) << textFieldName(field);
    }
    EXPECT_EQ(record.form.styleText(), "面粉袋");
    EXPECT_TRUE(record.form.isChecked(Choice::laminated));
    EXPECT_TRUE(record.form.isChecked(Choice::invoice));
    EXPECT_EQ(record.unitPrice, quote.unitPrice);
    EXPECT_EQ(record.orderTotal, quote.orderTotal);
    EXPECT_FALSE(record.orderTotal.empty());
    EXPECT_EQ(saved.report, quote.report);
    EXPECT_EQ(saved.bookText, quote.book->text);
    EXPECT_EQ(record.bookDigest, sha256Hex(saved.bookText));
    EXPECT_EQ(record.bookVersion, builtInPriceBook().version);
    EXPECT_EQ(record.status, QuoteStatus::draft);
    EXPECT_FALSE(record.revisionOf);
    EXPECT_FALSE(record.letter);
    EXPECT_EQ(record.validUntil, *dateAfterDays(localDateOf(now), quote.book->validDays));
    ASSERT_EQ(saved.history.size(), 1u);
    EXPECT_EQ(saved.history[0].status, QuoteStatus::draft);
    EXPECT_EQ(saved.history[0].at, now);
    // Numbers are found however their letters are written.
    EXPECT_EQ(find("bq-" + year + "-000002").record.details.customer, "Other");
}

TEST_P(RegisterStoreTest, KeepsEachBookOnceByTheDigestOfItsText) {
    PriceBook changed = builtInPriceBook();
    changed.version += " (changed)";
    changed.fixedCharges.chargeA += 0.5;
    const auto changedStored = std::make_shared<StoredPriceBook>(storedPriceBook(changed));
    const std::string first = save("A");
    save("B");
    const std::string third =
        save(quoteToSave(MemoryForm{}, changed, changedStored, {"C", "", ""}));
    EXPECT_EQ(integerOf(rowsOf(location_, "SELECT count(*) FROM price_books")[0][0]), 2);
    EXPECT_EQ(find(third).bookText, changedStored->text);
    EXPECT_NE(find(third).record.unitPrice, find(first).record.unitPrice);
    EXPECT_EQ(find(first).bookText, storedPriceBook(builtInPriceBook()).text);
}

TEST_P(RegisterStoreTest, HostileTextsAreStoredExactlyOrRefusedWithAMessage) {
    const std::vector<std::string> taken{
        "O'Brien \"Bags\"'); DROP TABLE quotes; --",
        "\u200F\u05E9\u05DC\u05D5\u05DD\u200E \u202Eevil\u202C",
        "%_\\ LIKE '%'",
        "emoji 😀 and 華聯",
        std::string(200, 'x'),
    };
    for (const std::string& text : taken) {
        MemoryForm form;
        form.setStyleText(text);  // a form's text is kept exactly as well
        const std::string number = save(sampleQuote(form, {text, text, text}));
        const SavedQuote saved = find(number);
        EXPECT_EQ(saved.record.details.customer, text);
        EXPECT_EQ(saved.record.details.contact, text);
        EXPECT_EQ(saved.record.details.note, text);
        EXPECT_EQ(saved.record.form.styleText(), text);
    }
    const struct {
        const char* name;
        CustomerDetails details;
        std::string style;
        const char* said;
    } refused[] = {
        {"NUL", {std::string("a\0b", 3), "", ""}, "", "the customer holds a control character"},
        {"1 MB", {"", "", std::string(1 << 20, 'n')}, "", "the note is longer than 2000"},
        {"invalid UTF-8", {"", "\xC3\x28", ""}, "", "the contact is not valid UTF-8"},
        {"line feed", {"a\nb", "", ""}, "", "U+000A"},
        {"form with NUL",
         {"", "", ""},
         std::string("面粉袋") + '\0',
         "the form's style holds a NUL"},
        {"form not UTF-8", {"", "", ""}, "\xFF", "the form's style is not valid UTF-8"},
    };
    for (const auto& c : refused) {
        MemoryForm form;
        if (!c.style.empty()) form.setStyleText(c.style);
        Outcome<std::string> number = quotes().save(sampleQuote(form, c.details), registerNow());
        ASSERT_FALSE(number) << c.name;
        EXPECT_EQ(number.fault().kind, FaultKind::refusedText) << c.name;
        EXPECT_NE(number.fault().message.find(c.said), std::string::npos)
            << c.name << ": " << number.fault().message;
    }
    Outcome<std::uint64_t> count = quotes().count({});
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, taken.size());
}

TEST_P(RegisterStoreTest, ARevisionKeepsItsNumberAndLinksToTheQuoteItRevises) {
    const std::string first = save("A");
    const auto revise = [&](const std::string& number) {
        Outcome<std::vector<std::string>> saved =
            quotes().saveRevisions(std::vector<Revision>{{number, sampleQuote()}}, registerNow());
        EXPECT_TRUE(saved) << saved.fault().message;
        return saved && saved->size() == 1 ? saved->front() : std::string();
    };
    EXPECT_EQ(revise(first), first + "-r2");
    EXPECT_EQ(revise(first + "-r2"), first + "-r3");
    EXPECT_EQ(revise(first), first + "-r4");
    EXPECT_EQ(find(first + "-r3").record.revisionOf, first + "-r2");
    EXPECT_EQ(find(first + "-r4").record.revisionOf, first);
    // Revisions take no serial of their own.
    EXPECT_EQ(save("B"), first.substr(0, 8) + "000002");
}

TEST_P(RegisterStoreTest, RevisionsSavedTogetherAreSavedAllOrNotAtAll) {
    const std::string first = save("A");
    const std::string unknown = first.substr(0, 8) + "000999";
    Outcome<std::vector<std::string>> saved = quotes().saveRevisions(
        std::vector<Revision>{{first, sampleQuote()}, {unknown, sampleQuote()}}, registerNow());
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.fault().kind, FaultKind::unknownNumber);
    EXPECT_NE(saved.fault().message.find("no quote " + unknown + " in the register"),
              std::string::npos)
        << saved.fault().message;
    EXPECT_EQ(quotes().find(first + "-r2").fault().kind, FaultKind::unknownNumber);
}

TEST_P(RegisterStoreTest, AStatusChangeIsKeptWithItsReasonAndTime) {
    const RegisterTime saved = registerNow() - std::chrono::hours{2};
    const std::string number = save("A", saved);
    const RegisterTime sent = saved + std::chrono::minutes{10};
    ASSERT_TRUE(quotes().changeStatus(number, QuoteStatus::sent, "emailed to 王经理", sent));
    ASSERT_TRUE(quotes().changeStatus(number, QuoteStatus::won, "", sent + std::chrono::hours{1}));
    const SavedQuote quote = find(number);
    EXPECT_EQ(quote.record.status, QuoteStatus::won);
    EXPECT_EQ(quote.record.statusReason, "");
    ASSERT_EQ(quote.history.size(), 3u);
    EXPECT_EQ(quote.history[1].status, QuoteStatus::sent);
    EXPECT_EQ(quote.history[1].reason, "emailed to 王经理");
    EXPECT_EQ(quote.history[1].at, sent);
    EXPECT_EQ(quote.history[2].status, QuoteStatus::won);

    const Result unknown =
        quotes().changeStatus(number.substr(0, 8) + "000777", QuoteStatus::lost, "", sent);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.fault().kind, FaultKind::unknownNumber);
    const Result badReason = quotes().changeStatus(number, QuoteStatus::lost, "a\rb", sent);
    ASSERT_FALSE(badReason);
    EXPECT_EQ(badReason.fault().kind, FaultKind::refusedText);
    EXPECT_EQ(find(number).history.size(), 3u);
}

TEST_P(RegisterStoreTest, AnOpenQuotePastItsDateShowsExpiredWhichIsNeverStored) {
    const RegisterTime now = registerNow();
    const std::string old = save("Old", now - std::chrono::hours{24 * 40});
    const std::string fresh = save("Fresh", now);
    const std::string won = save("Won", now - std::chrono::hours{24 * 40});
    ASSERT_TRUE(quotes().changeStatus(won, QuoteStatus::won, "", now));
    QuoteFilter filter;
    filter.today = localDateOf(now);
    filter.status = ShownStatus::expired;
    EXPECT_EQ(numbersOf(filter), std::vector<std::string>{old});
    filter.status = ShownStatus::draft;
    EXPECT_EQ(numbersOf(filter), std::vector<std::string>{fresh});
    filter.status = ShownStatus::won;
    EXPECT_EQ(numbersOf(filter), std::vector<std::string>{won});
    const QuoteRecord record = find(old).record;
    EXPECT_EQ(record.status, QuoteStatus::draft);
    EXPECT_EQ(record.shownOn(filter.today), ShownStatus::expired);
    EXPECT_FALSE(find(won).record.expiredOn(filter.today));
}

TEST_P(RegisterStoreTest, ListsFilterByCustomerTextStatusAndDaysAndComeInPages) {
    const RegisterTime now = registerNow();
    const std::vector<std::string> customers{"ACME Bags", "acme trading", "华联超市", "华联百货",
                                             "Other"};
    std::vector<std::string> numbers;
    for (std::size_t index = 0; index < customers.size(); ++index) {
        const auto at = now - std::chrono::hours{24 * static_cast<int>(customers.size() - index)};
        numbers.push_back(save(customers[index], at));
    }
    QuoteFilter filter;
    filter.today = localDateOf(now);
    filter.customer = "Acme";
    EXPECT_EQ(numbersOf(filter), (std::vector<std::string>{numbers[1], numbers[0]}));
    filter.customer = "华联";
    EXPECT_EQ(numbersOf(filter), (std::vector<std::string>{numbers[3], numbers[2]}));
    filter.customer = "联超";
    EXPECT_EQ(numbersOf(filter), std::vector<std::string>{numbers[2]});
    filter.customer = "%";
    EXPECT_TRUE(numbersOf(filter).empty());
    filter.customer.clear();

    filter.anyText = numbers[4].substr(8);  // the serial's digits
    EXPECT_EQ(numbersOf(filter), std::vector<std::string>{numbers[4]});
    filter.anyText.clear();

    filter.from = localDateOf(now - std::chrono::hours{24 * 4});
    filter.to = localDateOf(now - std::chrono::hours{24 * 2});
    EXPECT_EQ(numbersOf(filter), (std::vector<std::string>{numbers[3], numbers[2], numbers[1]}));
    filter.from.reset();
    filter.to.reset();

    ListPage page;
    page.limit = 2;
    page.offset = 1;
    EXPECT_EQ(numbersOf(filter, page), (std::vector<std::string>{numbers[3], numbers[2]}));
    // The same page, going on after the quote before it.
    ListPage first;
    first.limit = 2;
    Outcome<std::vector<QuoteRecord>> firstPage = quotes().list(filter, first);
    ASSERT_TRUE(firstPage) << firstPage.fault().message;
    ListPage next = first;
    next.after = firstPage->front().position();
    EXPECT_EQ(numbersOf(filter, next), (std::vector<std::string>{numbers[3], numbers[2]}));
    next.descending = false;
    next.after = firstPage->back().position();
    EXPECT_EQ(numbersOf(filter, next), std::vector<std::string>{numbers[4]});
    page.descending = false;
    page.offset = 0;
    EXPECT_EQ(numbersOf(filter, page), (std::vector<std::string>{numbers[0], numbers[1]}));
    page.order = ListOrder::customer;
    page.limit = 10;
    EXPECT_EQ(numbersOf(filter, page).front(), numbers[0]);
    filter.customer = "a";
    Outcome<std::uint64_t> count = quotes().count(filter);
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, 2u);
}

// A part of a name that most customers share finds a short page by walking the quotes by time;
// one that few share, by gathering their quotes. Both ways give the same pages.
TEST_P(RegisterStoreTest, BothWaysOfFindingCustomersQuotesGiveTheSamePages) {
    const RegisterTime now = registerNow();
    std::vector<std::string> shared;
    for (int index = 0; index < 12; ++index) {
        const std::string customer =
            (index % 6 == 5 ? "other " : "shared ") + std::to_string(index);
        const std::string number = save(customer, now - std::chrono::hours{12 - index});
        if (customer.starts_with("shared")) shared.insert(shared.begin(), number);
    }
    QuoteFilter filter;
    filter.customer = "SHARED";
    ListPage page;
    std::vector<std::string> walked;
    for (page.limit = 1; page.offset < shared.size(); page.offset += 1) {
        const std::vector<std::string> one = numbersOf(filter, page);
        ASSERT_EQ(one.size(), 1u) << "offset " << page.offset;
        walked.push_back(one.front());
    }
    EXPECT_EQ(walked, shared);
    page = ListPage{};
    EXPECT_EQ(numbersOf(filter, page), shared);
    filter.customer = "other 11";
    EXPECT_EQ(numbersOf(filter, page).size(), 1u);
}

TEST_P(RegisterStoreTest, OpenQuotesAreTheLatestRevisionsOfDraftsAndSentOnes) {
    const std::string draft = save("Draft");
    const std::string won = save("Won");
    const std::string sent = save("Sent");
    ASSERT_TRUE(quotes().changeStatus(won, QuoteStatus::won, "", registerNow()));
    ASSERT_TRUE(quotes().changeStatus(sent, QuoteStatus::sent, "", registerNow()));
    ASSERT_TRUE(
        quotes().saveRevisions(std::vector<Revision>{{draft, sampleQuote()}}, registerNow()));
    QuoteFilter open;
    open.openOnly = true;
    ListPage page;
    page.descending = false;
    EXPECT_EQ(numbersOf(open, page), (std::vector<std::string>{sent, draft + "-r2"}));
}

TEST_P(RegisterStoreTest, AQuoteSavedWithItsLetterHoldsFromTheLettersDate) {
    QuoteToSave quote = sampleQuote();
    quote.letter = LetterRecord{LetterLanguage::english, "USD", "2026-01-10"};
    const QuoteRecord record = find(save(quote)).record;
    ASSERT_TRUE(record.letter);
    EXPECT_EQ(*record.letter, *quote.letter);
    EXPECT_EQ(record.validUntil, *dateAfterDays("2026-01-10", quote.book->validDays));
}

TEST_P(RegisterStoreTest, NothingIsFoundWhereNothingWasSaved) {
    Outcome<std::vector<QuoteRecord>> records = quotes().list({}, {});
    ASSERT_TRUE(records) << records.fault().message;
    EXPECT_TRUE(records->empty());
    EXPECT_EQ(quotes().find("BQ-2026-000001").fault().kind, FaultKind::unknownNumber);
    const Outcome<SavedQuote> notANumber = quotes().find("BQ-1");
    ASSERT_FALSE(notANumber);
    EXPECT_EQ(notANumber.fault().kind, FaultKind::unknownNumber);
    EXPECT_NE(notANumber.fault().message.find("not a quote number: \"BQ-1\""), std::string::npos);
    if (GetParam() == "sqlite") {
        EXPECT_FALSE(std::filesystem::exists(location_.target)) << "reading made the file";
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, RegisterStoreTest, ::testing::ValuesIn(availableStores()),
                         [](const ::testing::TestParamInfo<std::string>& store) {
                             return store.param;
                         });

}  // namespace
}  // namespace bagquote
