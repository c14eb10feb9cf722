// hostile_quote_benchmark: how long a quote from the button takes when the number fields hold
// hostile pastes, from the mouse press to the result handed to the presenter, on the offscreen
// platform or any other Qt is given.
//
//   hostile_quote_benchmark [CLICKS]        (50 unless given)
//
// "paste": Ctrl+V into one field and the repaint after it. "untidied": pasted while the button
// keeps the focus, so the run reads the pasted text of all eight fields as it is. "tidied": pasted
// into the focused 数量, so the click first tidies it (the other seven stay as pasted).

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/prices/built_in_price_book.h"
#include "layout/form_table.h"
#include "window/link_opener.h"
#include "window/quote_window.h"

namespace {

class NoLinkOpener final : public bagquote::LinkOpener {
public:
    bool open(const QString&) override { return false; }
};

struct Hostile {
    const char* name;
    QString text;
};

QString megabyteOfDigits() {
    QString digits;
    for (int index = 0; index < (1 << 20); ++index) {
        digits.append(QLatin1Char(static_cast<char>('1' + index % 9)));
    }
    return digits;
}

QString repeated(const QString& piece, qsizetype length) {
    QString text;
    while (text.size() < length) {
        text.append(piece);
    }
    return text.left(length);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// A paste, and the repaint that the event loop does after it.
void paste(QLineEdit* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    int reports = 0;
    NoLinkOpener opener;
    bagquote::QuoteWindow window(
        bagquote::builtInPriceBook(), [&reports](const bagquote::QuoteResult&) { ++reports; },
        opener);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QWidget* button = window.findChild<QWidget*>(QStringLiteral("点我报价"));
    const auto field = [&](const char* name) {
        return window.findChild<QLineEdit*>(QString::fromUtf8(name));
    };
    QString surrogates;
    surrogates.append(QChar(0xDC00));
    surrogates.append(QStringLiteral("7"));
    surrogates.append(QChar(0xD800));
    const Hostile hostiles[] = {
        {"a megabyte of digits", megabyteOfDigits()},
        {"32767 full-width", repeated(QStringLiteral("１２．３ａ"), 32767)},
        {"32767 control characters", repeated(QStringLiteral("\x01\t\x1b\x7f\u0085"), 32767)},
        {"32767 lone surrogates", repeated(surrogates, 32767)},
        {"32767 replacement chars", repeated(QString::fromUtf8("\xC0\xAF\xFF"), 32767)},
    };

    QElapsedTimer clock;
    clock.start();
    std::printf("platform %s, %d clicks each, median (worst) in ms\n",
                qPrintable(QGuiApplication::platformName()), clicks);
    for (const Hostile& hostile : hostiles) {
        button->setFocus(Qt::OtherFocusReason);
        qint64 pasteStart = clock.nsecsElapsed();
        for (const bagquote::TextField shown : bagquote::kAllTextFields) {
            paste(field(bagquote::controlRow(bagquote::controlOf(shown)).name.data()),
                  hostile.text);
        }
        const double pasteMs = static_cast<double>(clock.nsecsElapsed() - pasteStart) / 1e6 / 8;
        std::vector<double> untidied;
        for (int click = 0; click < clicks; ++click) {
            const qint64 start = clock.nsecsElapsed();
            QTest::mouseClick(button, Qt::LeftButton);
            untidied.push_back(static_cast<double>(clock.nsecsElapsed() - start) / 1e6);
            QCoreApplication::processEvents();
        }
        std::vector<double> tidied;
        for (int click = 0; click < clicks; ++click) {
            field("数量")->setFocus(Qt::TabFocusReason);
            paste(field("数量"), hostile.text);
            const qint64 start = clock.nsecsElapsed();
            QTest::mouseClick(button, Qt::LeftButton);
            tidied.push_back(static_cast<double>(clock.nsecsElapsed() - start) / 1e6);
            QCoreApplication::processEvents();
        }
        std::printf(
            "%-26s paste %7.2f | quote untidied %6.2f (%6.2f) | "
            "quote tidied %6.2f (%6.2f)\n",
            hostile.name, pasteMs, median(untidied),
            *std::max_element(untidied.begin(), untidied.end()), median(tidied),
            *std::max_element(tidied.begin(), tidied.end()));
    }
    if (reports != 2 * clicks * static_cast<int>(std::size(hostiles))) {
        std::fputs("hostile_quote_benchmark: a quote gave no report\n", stderr);
        return 1;
    }
    return 0;
}
