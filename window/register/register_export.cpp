/*
 * Exports register quotes to CSV. exportQuotes asks for a file, sizes a window-modal progress
 * dialog from the chosen count or the filter's count, and runs writeQuotesCsv with a callback that
 * moves the bar and reports cancellation. writeQuotesCsv writes through a QSaveFile and commits
 * only at the end, so an early return leaves the target file untouched.
 */
#include "window/register/register_export.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSaveFile>

#include <string>

#include "desktop/qt_text.h"
#include "register/register_captions.h"
#include "register/register_csv.h"

namespace bagquote {
namespace {

// How many quotes are read at a time, and how long an export runs before its bar shows.
constexpr std::size_t kExportPage = 1000;
constexpr int kProgressAfterMs = 500;

bool writeText(QSaveFile& file, const std::string& text) {
    const auto size = static_cast<qint64>(text.size());
    // A short write counts as a failure; the caller then reports the file's error string.
    return file.write(text.data(), size) == size;
}

}  // namespace

std::optional<QString> writeQuotesCsv(QuoteRegister& quoteRegister, const QuoteFilter& filter,
                                      const std::vector<QuoteRecord>& chosen, const QString& path,
                                      const std::function<bool(std::size_t)>& goOn) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return path + QStringLiteral("：") + file.errorString();
    std::string text = registerCsvStart();
    std::size_t written = 0;
    const auto add = [&](const std::vector<QuoteRecord>& records) {
        for (const QuoteRecord& record : records) appendRecordCsv(text, record, filter.today);
        written += records.size();
        // The text is written and cleared after each batch, so at most one page of CSV is held in
        // memory. The first batch also carries the registerCsvStart header.
        const bool whole = writeText(file, text);
        text.clear();
        return whole;
    };
    if (!chosen.empty()) {
        if (!add(chosen)) return path + QStringLiteral("：") + file.errorString();
    } else {
        ListPage page;
        page.limit = kExportPage;
        for (;;) {
            Outcome<std::vector<QuoteRecord>> records = quoteRegister.list(filter, page);
            if (!records) return toQString(records.fault().message);
            if (!add(*records)) return path + QStringLiteral("：") + file.errorString();
            // A page shorter than the limit is the last. With 2,500 quotes, pages of 1,000, 1,000
            // and 500 are read, and the third ends the loop.
            if (records->size() < page.limit) break;
            // goOn is asked only between pages, never after the last one. Returning here skips
            // commit, so QSaveFile discards the temporary file.
            if (!goOn(written)) return QStringLiteral("导出已停止，文件未写。");
            // The next page starts after the position of the last quote read.
            page.after = records->back().position();
        }
    }
    if (!file.commit()) return path + QStringLiteral("：") + file.errorString();
    return std::nullopt;
}

void exportQuotes(QuoteRegister& quoteRegister, const QuoteFilter& filter,
                  const std::vector<QuoteRecord>& chosen, QWidget* parent) {
    const QString caption = toQString(kExportCaption);
    const QString path = QFileDialog::getSaveFileName(
        parent, caption, QStringLiteral("报价记录.csv"), QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    Outcome<std::uint64_t> total =
        chosen.empty() ? quoteRegister.count(filter) : Outcome<std::uint64_t>(chosen.size());
    QProgressDialog progress(caption + QStringLiteral("…"), QStringLiteral("停止"), 0,
                             total ? static_cast<int>(*total) : 0, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfterMs);
    const std::optional<QString> failure =
        writeQuotesCsv(quoteRegister, filter, chosen, path, [&progress](std::size_t written) {
            progress.setValue(static_cast<int>(written));
            return !progress.wasCanceled();
        });
    // Hides the progress dialog before any warning appears.
    progress.reset();
    if (failure) QMessageBox::warning(parent, caption, QStringLiteral("未能导出：") + *failure);
}

}  // namespace bagquote
