#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/form/memory_form.h"
#include "report/quote_result.h"
#include "tests/support/modal_guard.h"
#include "window/link_opener.h"
#include "window/quote_window.h"

namespace bagquote::testing {

// The number field that shows each text field, by the object name the form gives it, in
// TextField order: written out here so that the tests check the window's own table.
struct NumberFieldName {
    const char* name;
    TextField field;
};
inline constexpr NumberFieldName kNumberFields[] = {
    {"数量", TextField::quantity},
    {"宽", TextField::width},
    {"长", TextField::height},
    {"侧面", TextField::side},
    {"克重", TextField::gsm},
    {"布价", TextField::clothPrice},
    {"正反面印刷", TextField::printColorsFB},
    {"侧面印刷", TextField::printColorsSide},
};

// Keeps the title and text of every report instead of showing it.
class ReportRecorder {
public:
    struct Report {
        std::string title;
        std::string text;
    };
    void record(const QuoteResult& result);
    ReportPresenter presenter() {
        return [this](const QuoteResult& result) { record(result); };
    }

    std::vector<Report> reports;
};

// Opens nothing; says yes or no as told.
class FakeLinkOpener final : public LinkOpener {
public:
    bool open(const QString& target) override;

    bool succeeds = true;
    QStringList opened;
};

// The built-in price book's text under another version and date, with chargeB raised by 0.10:
// the start quote costs 1.06 a bag in place of 0.96.
std::string dearerPriceBook(const std::string& version, const std::string& date = "2013-08-08");

// The text of a window's version line.
QString versionLine(const QuoteWindow& window);

// A shown, active quote window with a report recorder and a fake opener.
class WindowUnderTest {
public:
    WindowUnderTest();

    // Shows the window and waits until it is active; false when it never became active.
    bool showActive();

    template <typename Control = QWidget>
    Control* control(const char* name) const {
        return window.findChild<Control*>(QString::fromUtf8(name));
    }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    QString fieldText(const char* name) const;
    QString focusedName() const;

    ReportRecorder recorder;
    FakeLinkOpener opener;
    QuoteWindow window;
};

// Base of the window test objects that want a fresh window, shown and active, for every test
// function.
class ShownWindowTest : public ModalGuardedTest {
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<WindowUnderTest> ui_;
};

// The report that a quote run shows for a form held in memory. The run corrects that form's fields
// as it corrects the window's.
ReportRecorder::Report quoteInMemory(MemoryForm& form);

}  // namespace bagquote::testing
