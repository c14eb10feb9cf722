// Hostile pastes into the number fields: a megabyte of digits, full-width text, control
// characters, lone surrogates and malformed UTF-8. Each is followed by a quote from the button;
// the report must be the one the engine gives for the same texts, and the window must still
// handle keys afterwards.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include <cstddef>
#include <string>

#include "desktop/qt_text.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

constexpr qsizetype kMegabyte = qsizetype{1} << 20;
// The fields set no limit of their own but 克重's; a line edit holds at most 32767 characters.
constexpr qsizetype kLineEditLimit = 32767;

QString megabyteOfDigits() {
    QString digits;
    digits.reserve(kMegabyte);
    while (digits.size() < kMegabyte) {
        digits.append(QLatin1Char(static_cast<char>('0' + (digits.size() + 1) % 10)));
    }
    return digits;
}

QString withLoneSurrogates() {
    QString text = QStringLiteral("7");
    text.append(QChar(0xDC00));  // a low surrogate with no high one before it
    text.append(QChar(0xD800));  // a high surrogate with no low one after it
    text.append(QStringLiteral("9"));
    text.append(QChar(0xD83D));  // the high half of an emoji, cut off at the end
    return text;
}

// An overlong "/", an encoded surrogate, a five-byte form, a stray continuation byte and 0xFF.
QByteArray malformedUtf8() {
    return QByteArrayLiteral("3.5\xC0\xAF\xED\xA0\x80\xF8\x88\x80\x80\x80\x80\xFF");
}

void putOnClipboard(const QString& text, const QByteArray& rawBytes) {
    if (rawBytes.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
        return;
    }
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), rawBytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

// Replaces the field's text by the clipboard's with Ctrl+V, whether or not the field has the focus.
void pasteInto(QLineEdit* field) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class HostileInputTest : public ModalGuardedTest {
    Q_OBJECT

private slots:
    void pasteThenClickQuotesTheTidiedTextAndTheWindowResponds_data() {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<int>("fieldIndex");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QByteArray>("rawBytes");
        QTest::addColumn<QString>("tidied");
        QTest::addColumn<QString>("weightTidied");  // of the three characters 克重 keeps

        struct Hostile {
            const char* kind;
            QString text;
            QByteArray rawBytes;
            QString tidied;
            QString weightTidied;
        };
        const Hostile hostiles[] = {
            {"a megabyte of digits",
             megabyteOfDigits(),
             {},
             QStringLiteral("1.#INF"),
             QStringLiteral("123")},
            {"full-width only",
             QStringLiteral("１２３．５０ｃｍ　～＊"),
             {},
             QStringLiteral("123.5"),
             QStringLiteral("123")},
            {"control characters",
             QStringLiteral("\t 42\x01\x1b[31m\x7f\u0085\u200b"),
             {},
             QStringLiteral("42"),
             QStringLiteral("4")},
            {"controls before the number",
             QStringLiteral("\x01\x02"
                            "88"),
             {},
             QString(),
             QString()},
            {"lone surrogates", withLoneSurrogates(), {}, QStringLiteral("7"), QStringLiteral("7")},
            {"malformed UTF-8", QString(), malformedUtf8(), QStringLiteral("3.5"),
             QStringLiteral("3.5")},
        };
        int index = 0;
        for (const NumberFieldName& field : kNumberFields) {
            for (const Hostile& hostile : hostiles) {
                QTest::addRow("%s, %s", field.name, hostile.kind)
                    << QString::fromUtf8(field.name) << index << hostile.text << hostile.rawBytes
                    << hostile.tidied << hostile.weightTidied;
            }
            ++index;
        }
    }
    // The click takes the focus from the field, which tidies its text before the run; 布价 never
    // has the focus, so the run reads its pasted text as it is.
    void pasteThenClickQuotesTheTidiedTextAndTheWindowResponds() {
        QFETCH(QString, fieldName);
        QFETCH(int, fieldIndex);
        QFETCH(QString, pasted);
        QFETCH(QByteArray, rawBytes);
        QFETCH(QString, tidied);
        QFETCH(QString, weightTidied);
        const NumberFieldName& under = kNumberFields[fieldIndex];
        WindowUnderTest ui;
        QVERIFY(ui.showActive());
        QLineEdit* field = ui.field(under.name);
        field->setFocus(Qt::TabFocusReason);
        putOnClipboard(pasted, rawBytes);
        const QString onClipboard = QGuiApplication::clipboard()->text();
        QVERIFY(!onClipboard.isEmpty());

        pasteInto(field);
        const bool isWeight = fieldName == QStringLiteral("克重");
        QCOMPARE(field->text(), onClipboard.left(isWeight ? 3 : kLineEditLimit));
        QTest::mouseClick(ui.control("点我报价"), Qt::LeftButton);

        const bool neverFocused = !field->isVisible();
        const QString expectedText =
            neverFocused ? onClipboard.left(kLineEditLimit) : (isWeight ? weightTidied : tidied);
        QCOMPARE(field->text(), expectedText);
        MemoryForm expected;
        expected.setText(under.field, toUtf8(expectedText));
        QCOMPARE(ui.recorder.reports.size(), 1u);
        QCOMPARE(ui.recorder.reports.at(0).title, quoteInMemory(expected).title);
        QCOMPARE(ui.recorder.reports.at(0).text, quoteInMemory(expected).text);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(ui.focusedName(), QStringLiteral("数量"));
    }

    // Pasted while the quote button keeps the focus, the texts reach the run untidied: as much of
    // a megabyte as each field holds, in all eight fields at once.
    void megabytePastedIntoEveryFieldReachesTheRunAndItStillQuotes() {
        WindowUnderTest ui;
        QVERIFY(ui.showActive());
        QCOMPARE(ui.focusedName(), QStringLiteral("点我报价"));
        QGuiApplication::clipboard()->setText(megabyteOfDigits());
        MemoryForm expected;
        for (const NumberFieldName& under : kNumberFields) {
            pasteInto(ui.field(under.name));
            expected.setText(under.field, toUtf8(ui.fieldText(under.name)));
        }
        QCOMPARE(ui.fieldText("数量").size(), kLineEditLimit);
        QCOMPARE(ui.fieldText("克重"), QStringLiteral("123"));

        QTest::keyClick(ui.control("点我报价"), Qt::Key_Return);

        QCOMPARE(ui.recorder.reports.size(), 1u);
        const ReportRecorder::Report report = quoteInMemory(expected);
        QCOMPARE(ui.recorder.reports.at(0).text, report.text);
        QVERIFY(report.text.size() > std::size_t{6} * static_cast<std::size_t>(kLineEditLimit));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(ui.focusedName(), QStringLiteral("数量"));
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
