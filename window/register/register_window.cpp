/*
 * Builds the register's window: a filter row, a label for read faults, a table over
 * RegisterTableModel and a row of action buttons. Typing in the text or day fields restarts a
 * single-shot timer whose timeout calls applyFilter, while a new status choice calls it at once;
 * applyFilter turns the fields into a QuoteFilter for the model. The model's readFailed signal
 * fills the fault label, which each new filter hides again. Every action reads the record under
 * the table's current index from the model, and the actions that change the register reload the
 * model afterwards.
 */
#include "window/register/register_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

#include "desktop/qt_text.h"
#include "register/register_captions.h"
#include "register/register_clock.h"
#include "window/register/register_export.h"
#include "window/register/register_table_model.h"
#include "window/register/requote_dialog.h"
#include "window/register/saved_quote_dialog.h"
#include "window/register/status_dialog.h"

namespace bagquote {
namespace {

// Typing is read once it pauses this long, so that each key does not read the register.
constexpr std::chrono::milliseconds kFilterPause{250};

// The status filter's entries: any, each status, expired; the data is the word.
void addStatusChoices(QComboBox& box) {
    // This entry carries no data, so its currentData is an empty string and applyFilter leaves the
    // filter's status unset, which matches every status.
    box.addItem(QStringLiteral("全部状态"));
    for (const QuoteStatusRow& row : kQuoteStatusRows) {
        box.addItem(toQString(row.caption), toQString(row.word));
    }
    // Expired comes after the stored statuses; its word goes through shownStatusNamed like theirs.
    box.addItem(toQString(kExpiredCaption), toQString(kExpiredWord));
}

// A day typed as YYYY-MM-DD, none when empty or no day of the calendar.
std::optional<std::string> typedDay(const QLineEdit& field) {
    // Text that startOfLocalDay rejects leaves the bound unset, so a half-typed day such as
    // "2024-0" filters as if the field were empty instead of raising an error.
    const std::string text = toUtf8(field.text().trimmed());
    if (text.empty() || !startOfLocalDay(text)) return std::nullopt;
    return text;
}

// The caption serves as both the object name and the accessible name; the 10-character limit is
// exactly the length of YYYY-MM-DD.
QLineEdit* dayField(const QString& caption, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(caption);
    field->setAccessibleName(caption);
    field->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    field->setMaxLength(10);
    return field;
}

}  // namespace

RegisterWindow::RegisterWindow(QuoteRegister& quoteRegister, QuoteWindowLink link, QWidget* parent)
    : QWidget(parent, Qt::Window), register_(quoteRegister), link_(std::move(link)) {
    setWindowTitle(toQString(kRegisterWindowCaption));
    setObjectName(toQString(kRegisterWindowCaption));
    model_ = new RegisterTableModel(register_, this);
    connect(model_, &RegisterTableModel::readFailed, this, &RegisterWindow::showReadFault);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("报价表"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // The indicator is set before sorting is enabled, so the first sort the view asks of the model
    // is by saved date, descending.
    table_->horizontalHeader()->setSortIndicator(RegisterTableModel::savedAtColumn,
                                                 Qt::DescendingOrder);
    table_->setSortingEnabled(true);  // reads the first page, newest first
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Enter, or a double click (a single one where the desktop asks for it), opens a quote.
    connect(table_, &QTableView::activated, this, &RegisterWindow::openCurrent);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("读取问题"));
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->hide();

    filterDelay_ = new QTimer(this);
    filterDelay_->setSingleShot(true);
    filterDelay_->setInterval(kFilterPause);
    connect(filterDelay_, &QTimer::timeout, this, &RegisterWindow::applyFilter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeFilterRow());
    layout->addWidget(problem_);
    layout->addWidget(table_, 1);
    layout->addWidget(makeButtonRow());
    resize(980, 560);
    // text_ exists only after makeFilterRow has run on the layout line above.
    text_->setFocus(Qt::OtherFocusReason);
}

// Each change in the text or day fields calls start on the single-shot timer, which restarts it. A
// key pressed every 100 ms therefore reads the register only once, 250 ms after the last key. A
// status change applies straight away because it is a single step.
QWidget* RegisterWindow::makeFilterRow() {
    auto* row = new QWidget(this);
    text_ = new QLineEdit(row);
    text_->setObjectName(QStringLiteral("查找"));
    text_->setAccessibleName(QStringLiteral("查找"));
    text_->setPlaceholderText(QStringLiteral("客户、报价编号或备注"));
    text_->setClearButtonEnabled(true);
    status_ = new QComboBox(row);
    status_->setObjectName(toQString(kStatusHeading));
    status_->setAccessibleName(toQString(kStatusHeading));
    addStatusChoices(*status_);
    from_ = dayField(QStringLiteral("保存自"), row);
    to_ = dayField(QStringLiteral("保存至"), row);
    const auto later = [this] { filterDelay_->start(); };
    connect(text_, &QLineEdit::textChanged, this, later);
    connect(from_, &QLineEdit::textChanged, this, later);
    connect(to_, &QLineEdit::textChanged, this, later);
    connect(status_, &QComboBox::currentIndexChanged, this, &RegisterWindow::applyFilter);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("查找："), row));
    layout->addWidget(text_, 1);
    layout->addWidget(status_);
    layout->addWidget(new QLabel(QStringLiteral("保存日期："), row));
    layout->addWidget(from_);
    layout->addWidget(new QLabel(QStringLiteral("至"), row));
    layout->addWidget(to_);
    return row;
}

// Each button's caption is also its object name, and its click runs the given member function on
// the current row.
QWidget* RegisterWindow::makeButtonRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](const QString& caption, void (RegisterWindow::*action)()) {
        auto* button = new QPushButton(caption, row);
        button->setObjectName(caption);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        layout->addWidget(button);
    };
    add(QStringLiteral("打开"), &RegisterWindow::openCurrent);
    add(toQString(kLoadFormCaption), &RegisterWindow::loadCurrent);
    add(toQString(kRequoteCaption), &RegisterWindow::requoteCurrent);
    add(toQString(kChangeStatusCaption) + QStringLiteral("…"),
        &RegisterWindow::changeStatusOfCurrent);
    add(toQString(kExportCaption) + QStringLiteral("…"), &RegisterWindow::exportSelection);
    layout->addStretch();
    return row;
}

// The timer is stopped first so that a pause still pending from typing does not apply the same
// filter a second time. The fault label is hidden before the model reads, so only a fault from
// this read shows.
void RegisterWindow::applyFilter() {
    filterDelay_->stop();
    QuoteFilter filter;
    filter.anyText = toUtf8(text_->text().trimmed());
    const QString status = status_->currentData().toString();
    if (!status.isEmpty()) filter.status = shownStatusNamed(toUtf8(status));
    filter.from = typedDay(*from_);
    filter.to = typedDay(*to_);
    problem_->hide();
    model_->setFilter(filter);
}

void RegisterWindow::showReadFault(const QString& message) {
    problem_->setText(message);
    problem_->show();
}

// Uses the current index rather than the selection, so the row under the keyboard focus is the one
// acted on. None when the table has no current index.
std::optional<int> RegisterWindow::currentRow() const {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) return std::nullopt;
    return current.row();
}

// The full saved quote is read again from the register by its number, because the model's row
// holds only the record. A lookup fault is shown as a warning and no dialog opens. While the
// dialog is modal the current row stays the same, so its load and requote signals act on the quote
// it shows.
void RegisterWindow::openCurrent() {
    const std::optional<int> row = currentRow();
    if (!row) return;
    Outcome<SavedQuote> quote = register_.find(model_->record(*row).number);
    if (!quote) {
        QMessageBox::warning(this, windowTitle(), toQString(quote.fault().message));
        return;
    }
    SavedQuoteDialog dialog(*quote, this);
    connect(&dialog, &SavedQuoteDialog::loadRequested, this, &RegisterWindow::loadCurrent);
    connect(&dialog, &SavedQuoteDialog::requoteRequested, this, &RegisterWindow::requoteCurrent);
    dialog.exec();
}

// Does nothing when the link provides no loadForm.
void RegisterWindow::loadCurrent() {
    const std::optional<int> row = currentRow();
    if (!row || !link_.loadForm) return;
    link_.loadForm(model_->record(*row).form);
}

// The model is reloaded only when the dialog saved a revision, because only then does the register
// hold a new quote.
void RegisterWindow::requoteCurrent() {
    const std::optional<int> row = currentRow();
    if (!row || !link_.bookInUse) return;
    RequoteDialog dialog(register_, model_->record(*row), link_.bookInUse(), this);
    dialog.exec();
    if (dialog.savedNumber()) model_->reload();
}

// A refused change is shown as a warning and the table is left as it was.
void RegisterWindow::changeStatusOfCurrent() {
    const std::optional<int> row = currentRow();
    if (!row) return;
    const QuoteRecord& record = model_->record(*row);
    StatusDialog dialog(record, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const Result changed =
        register_.changeStatus(record.number, dialog.status(), dialog.reason(), registerNow());
    if (!changed) {
        QMessageBox::warning(this, windowTitle(), toQString(changed.fault().message));
        return;
    }
    // The row number is kept before the reload because the record referenced above lives in the
    // model's rows, which the reload replaces.
    const int kept = *row;
    model_->reload();
    while (model_->rowCount() <= kept && model_->canFetchMore({})) model_->fetchMore({});
    table_->selectRow(kept);
}

// The selected indices are sorted so that the export follows the table's order rather than the
// order of clicking. The model's current filter goes along with the chosen records.
void RegisterWindow::exportSelection() {
    QModelIndexList selected = table_->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end());
    std::vector<QuoteRecord> chosen;
    for (const QModelIndex& index : selected) chosen.push_back(model_->record(index.row()));
    exportQuotes(register_, model_->filter(), chosen, this);
}

}  // namespace bagquote
