#include "cli/run_cli.h"

#include <string>

#include "cli/cli_options.h"
#include "cli/json_writer.h"
#include "engine/quote_run.h"
#include "report/quote_report.h"

namespace bagquote {
namespace {

constexpr int kUsageError = 2;

// Keeps what a quote run shows, so that it can be printed after the run.
class CapturingSink final : public ReportSink {
public:
    void show(std::string_view title, std::string_view text) override {
        title_ = title;
        text_ = text;
    }
    [[nodiscard]] const std::string& title() const { return title_; }
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    std::string title_;
    std::string text_;
};

std::string withLineFeeds(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        result += text[i];
    }
    return result;
}

}  // namespace

int runCli(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
    CliParse parse = parseCliArguments(arguments);
    if (!parse.error.empty()) {
        err << "bagquote-cli: " << parse.error << '\n' << cliUsage();
        return kUsageError;
    }
    CliRequest& request = parse.request;
    if (request.help) {
        out << cliUsage();
        return 0;
    }
    CapturingSink sink;
    SinkReporter reporter(sink);
    const QuoteFigures figures = runQuote(request.form, reporter);
    if (request.json) {
        out << quoteToJson(sink.title(), sink.text(), figures, request.form) << '\n';
    } else {
        out << sink.title() << "\n\n" << withLineFeeds(sink.text()) << '\n';
    }
    return 0;
}

}  // namespace bagquote
