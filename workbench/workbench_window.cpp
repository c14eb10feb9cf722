/*
 * The price workbench window puts a button bar over a book editor in a scroll area beside a
 * comparison panel. It keeps the edited book's path and name, the compared book and its name, the
 * unsaved flag and the sample orders. Edits reach bookChanged, which marks the book changed, sets
 * the save and publish buttons and restarts a short timer; the timer calls compare, which builds a
 * book from the draft and gives the panel its price comparison over the orders. Each opening
 * passes mayDiscardChanges and then startFrom, and save, save as and publish all take their book
 * through bookToSave.
 */
#include "workbench/workbench_window.h"

#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include "desktop/atomic_file.h"
#include "desktop/price_book_choice.h"
#include "desktop/qt_text.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_reader.h"
#include "engine/prices/price_book_writer.h"
#include "orders/order_file.h"
#include "report/price_comparison.h"
#include "workbench/book_editor.h"
#include "workbench/comparison_panel.h"
#include "workbench/key_opening.h"
#include "workbench/publish_dialog.h"

namespace bagquote {
namespace {

// Long enough that typing a number does not compare at each digit, short enough to feel live.
constexpr int kCompareAfterMilliseconds = 150;

// Each selector matches a dynamic property set elsewhere: changed and faulty on fields, fault and
// meaning on labels.
constexpr auto kStyleSheet =
    "QLineEdit[changed=\"true\"] { background: #e3edfd; font-weight: bold; }"
    "QLineEdit[faulty=\"true\"] { border: 2px solid #b3261e; background: #fdecea; }"
    "QLabel[fault=\"true\"] { color: #b3261e; font-weight: bold; }"
    "QLabel[meaning=\"true\"] { color: #555555; }";

// Used as both name_ and comparedName_ for the built-in book, so the title omits the against part
// while the built-in book is compared with itself.
const QString kBuiltInName = QStringLiteral("the built-in book");
const QString kPriceBookFilter = QStringLiteral("Price books (*.json);;All files (*)");

// The button text doubles as its object name, such as "Save".
QPushButton* barButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(text);
    return button;
}

}  // namespace

WorkbenchWindow::WorkbenchWindow(QWidget* parent)
    : QMainWindow(parent), orders_(standardSampleOrders()) {
    setStyleSheet(QString::fromLatin1(kStyleSheet));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* bar = new QHBoxLayout;
    QPushButton* builtIn = barButton(QStringLiteral("Built-in book"), central);
    QPushButton* user = barButton(QStringLiteral("User's book"), central);
    QPushButton* open = barButton(QStringLiteral("Open…"), central);
    saveButton_ = barButton(QStringLiteral("Save"), central);
    saveAsButton_ = barButton(QStringLiteral("Save as…"), central);
    publishButton_ = barButton(QStringLiteral("Publish…"), central);
    connect(builtIn, &QPushButton::clicked, this, &WorkbenchWindow::openBuiltInBook);
    connect(user, &QPushButton::clicked, this, &WorkbenchWindow::openUserBook);
    connect(open, &QPushButton::clicked, this, &WorkbenchWindow::chooseAndOpen);
    connect(saveButton_, &QPushButton::clicked, this, &WorkbenchWindow::save);
    connect(saveAsButton_, &QPushButton::clicked, this, &WorkbenchWindow::saveAs);
    connect(publishButton_, &QPushButton::clicked, this, &WorkbenchWindow::publish);
    for (QPushButton* button : {builtIn, user, open}) bar->addWidget(button);
    bar->addStretch(1);
    bar->addWidget(saveButton_);
    bar->addWidget(saveAsButton_);
    bar->addWidget(publishButton_);
    layout->addLayout(bar);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this,
            &WorkbenchWindow::chooseAndOpen);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            &WorkbenchWindow::save);

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    // The editor is created without a parent; setWidget then makes the scroll area its owner.
    editor_ = new BookEditor;
    auto* scroll = new QScrollArea(splitter);
    scroll->setWidget(editor_);
    scroll->setWidgetResizable(true);
    panel_ = new ComparisonPanel(splitter);
    splitter->addWidget(scroll);
    splitter->addWidget(panel_);
    // The editor and the panel share spare width in the ratio 11 to 9.
    splitter->setStretchFactor(0, 11);
    splitter->setStretchFactor(1, 9);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    // Single shot and restarted on each edit, so three digits typed 100 ms apart give one
    // comparison, 150 ms after the last digit.
    compareSoon_.setSingleShot(true);
    compareSoon_.setInterval(kCompareAfterMilliseconds);
    connect(&compareSoon_, &QTimer::timeout, this, &WorkbenchWindow::compare);
    connect(editor_, &BookEditor::changed, this, &WorkbenchWindow::bookChanged);
    // A new warning percent compares at once, without the timer.
    connect(panel_, &ComparisonPanel::warningPercentChanged, this, &WorkbenchWindow::compare);
    connect(panel_, &ComparisonPanel::addOrdersRequested, this, &WorkbenchWindow::addOrders);
    resize(1280, 800);
    // Every window starts on the built-in book. Since changed_ is false here, a later open from
    // main asks no question.
    startFrom(builtInPriceBook(), {}, kBuiltInName);
}

// The opened book is both the edited book and the reference, so the comparison and the change
// marks first show nothing changed.
void WorkbenchWindow::startFrom(const PriceBook& book, const QString& path, const QString& name) {
    comparedBook_ = book;
    comparedName_ = name;
    path_ = path;
    name_ = name;
    editor_->load(book);
    editor_->setReference(book);
    // The new book takes effect today unless told otherwise.
    editor_->offer("date", QDate::currentDate().toString(Qt::ISODate));
    // Cleared after load and offer, so a freshly opened book counts as unsaved only after the user
    // edits it.
    changed_ = false;
    showTitle();
    compare();
}

// Nothing edited means true with no question; otherwise only an answer of Yes discards.
bool WorkbenchWindow::mayDiscardChanges() {
    if (!changed_) return true;
    return QMessageBox::question(this, QStringLiteral("Discard the changes?"),
                                 QStringLiteral("The edited book has changes that are not saved. "
                                                "Discard them?")) == QMessageBox::Yes;
}

// Closing the window goes through the same question, and a No keeps it open.
void WorkbenchWindow::closeEvent(QCloseEvent* event) {
    if (mayDiscardChanges()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void WorkbenchWindow::openBuiltInBook() {
    if (!mayDiscardChanges()) return;
    startFrom(builtInPriceBook(), {}, kBuiltInName);
}

// A missing user's book only brings up the message; the current book and its edits stay.
void WorkbenchWindow::openUserBook() {
    const QString path = userPriceBookPath();
    if (!QFileInfo::exists(path)) {
        QMessageBox::information(this, QStringLiteral("No user's book"),
                                 QStringLiteral("There is no user's book yet: the window quotes "
                                                "with the built-in one. Save a book as %1 to "
                                                "make one.")
                                     .arg(path));
        return;
    }
    openBookFile(path);
}

// Returns false when the user keeps the changes or the file cannot be read as a book; in both
// cases the current book stays open.
bool WorkbenchWindow::openBookFile(const QString& path) {
    if (!mayDiscardChanges()) return false;
    const PriceBookReading reading = readPriceBookFile(QFile::encodeName(path).toStdString());
    if (!reading.book) {
        QMessageBox::warning(this, QStringLiteral("The book cannot be used"),
                             toQString(reading.error));
        return false;
    }
    startFrom(*reading.book, path, QFileInfo(path).fileName());
    return true;
}

// Only the reference changes; the edited book, its path and the unsaved flag are kept.
void WorkbenchWindow::compareWith(const PriceBook& book, const QString& name) {
    comparedBook_ = book;
    comparedName_ = name;
    editor_->setReference(book);
    showTitle();
    compare();
}

void WorkbenchWindow::chooseAndOpen() {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open a price book"),
                                                      folderOfBook(), kPriceBookFilter);
    if (!path.isEmpty()) openBookFile(path);
}

// Without a file of its own, the book's folder is taken as that of the user's book path, whether
// or not that file exists.
QString WorkbenchWindow::folderOfBook() const {
    return QFileInfo(path_.isEmpty() ? userPriceBookPath() : path_).absolutePath();
}

// The buttons follow the draft's faults at once, while the comparison waits for the timer.
void WorkbenchWindow::bookChanged() {
    changed_ = true;
    const bool taken = editor_->draft().faults().empty();
    for (QPushButton* button : {saveButton_, saveAsButton_, publishButton_}) {
        button->setEnabled(taken);
    }
    showTitle();
    compareSoon_.start();
}

// The pending timer is stopped so a direct call is not followed by a second, identical comparison.
// The buttons are on exactly when the draft yields a book; without one the panel is told how many
// faults there are.
void WorkbenchWindow::compare() {
    compareSoon_.stop();
    const std::optional<PriceBook> book = editor_->draft().book();
    for (QPushButton* button : {saveButton_, saveAsButton_, publishButton_}) {
        button->setEnabled(book.has_value());
    }
    if (!book) {
        panel_->showRefused(editor_->draft().faults().size());
        return;
    }
    panel_->showComparison(comparePrices(orders_, comparedBook_, *book, panel_->warningPercent()),
                           orders_);
}

std::optional<PriceBook> WorkbenchWindow::bookToSave() {
    // A book with a fault is never written: the buttons are off, and the keys are told so.
    std::optional<PriceBook> book = editor_->draft().book();
    if (!book) {
        QMessageBox::warning(this, QStringLiteral("Not saved"),
                             QStringLiteral("The edited book has faults; mend them first."));
    }
    return book;
}

// A book with no file of its own, such as the built-in one, is saved through saveAs.
void WorkbenchWindow::save() {
    if (path_.isEmpty()) {
        saveAs();
    } else if (const std::optional<PriceBook> book = bookToSave()) {
        writeBook(*book, path_);
    }
}

void WorkbenchWindow::saveAs() {
    const std::optional<PriceBook> book = bookToSave();
    if (!book) return;
    // For the built-in book the save dialog proposes the user's book path.
    const QString suggested = path_.isEmpty() ? userPriceBookPath() : path_;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save the price book"),
                                                      suggested, kPriceBookFilter);
    if (!path.isEmpty()) writeBook(*book, path);
}

// The file is replaced atomically. On failure the path, name and unsaved flag stay as they were;
// on success the written file becomes the book's path and name, while the compared book is left as
// it was.
bool WorkbenchWindow::writeBook(const PriceBook& book, const QString& path) {
    const std::string text = priceBookJson(book);
    const QString failure =
        replaceFileAtomically(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    if (!failure.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Not saved"),
                             QStringLiteral("%1 cannot be written: %2").arg(path, failure));
        return false;
    }
    path_ = path;
    name_ = QFileInfo(path).fileName();
    changed_ = false;
    showTitle();
    return true;
}

// A file error adds no orders at all. The reader's messages are shown only when the file was read
// and there are some; otherwise the orders are added without a message.
void WorkbenchWindow::addOrders() {
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Add sample orders"), folderOfBook(),
                                     QStringLiteral("Orders in CSV (*.csv);;All files (*)"));
    if (path.isEmpty()) return;
    OrderFile file =
        readOrderFile(QFile::encodeName(path).toStdString(), EncodingChoice::detect, MemoryForm{});
    QStringList said;
    for (const std::string& message : file.messages) said.append(toQString(message));
    if (!file.error.empty()) {
        QMessageBox::warning(this, QStringLiteral("No orders added"), toQString(file.error));
        return;
    }
    // Orders accumulate, so each further file widens the comparison rather than replacing it.
    orders_.insert(orders_.end(), file.orders.begin(), file.orders.end());
    if (!said.isEmpty()) {
        QMessageBox::information(
            this, QStringLiteral("Orders added"),
            QStringLiteral("%1 orders added.\n\n").arg(file.orders.size()) + said.join('\n'));
    }
    compare();
}

// Fixed order: a book without faults, then the dialog, then the key. The paths from an accepted
// dialog are remembered for the next publish even if the key or the writing then fails. The
// signature gets the current time in seconds, and a failure lists the files already written before
// it.
void WorkbenchWindow::publish() {
    const std::optional<PriceBook> book = bookToSave();
    if (!book) return;
    PublishDialog dialog(keyPath_, publishTargets_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    keyPath_ = dialog.keyPath();
    publishTargets_ = dialog.targets();
    const std::optional<SecretKey> key = openSecretKeyAsking(this, keyPath_);
    if (!key) return;
    const Publication publication =
        publishBook(*book, *key, publishTargets_, QDateTime::currentSecsSinceEpoch());
    if (!publication.error.isEmpty()) {
        QMessageBox::warning(
            this, QStringLiteral("Not published"),
            publication.error + (publication.written.isEmpty()
                                     ? QString()
                                     : QStringLiteral("\n\nWritten before that:\n") +
                                           publication.written.join(QLatin1Char('\n'))));
        return;
    }
    QMessageBox::information(
        this, QStringLiteral("Published"),
        QStringLiteral("Signed by the key %1 and written:\n").arg(toQString(keyIdText(key->id()))) +
            publication.written.join(QLatin1Char('\n')));
}

// For example "Price workbench: prices.json (edited), against the built-in book".
void WorkbenchWindow::showTitle() {
    QString title = QStringLiteral("Price workbench: ") + name_;
    if (changed_) title += QStringLiteral(" (edited)");
    if (comparedName_ != name_) title += QStringLiteral(", against ") + comparedName_;
    setWindowTitle(title);
}

}  // namespace bagquote
