#pragma once

#include <QMainWindow>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <optional>
#include <vector>

#include "engine/prices/price_book.h"
#include "report/sample_orders.h"
#include "workbench/book_publisher.h"

namespace bagquote {

class BookEditor;
class ComparisonPanel;

// The factory's price workbench: a book to edit beside what it does to quotes, against the book
// the editing started from. Opens the built-in book, the user's book or any file; saves a book
// only when nothing is wrong with it, in one step.
class WorkbenchWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit WorkbenchWindow(QWidget* parent = nullptr);

    void openBuiltInBook();
    // Opens the user's book, or says why there is none to open.
    void openUserBook();
    // Opens the book in a file; false, said in a message box, when it cannot be used.
    bool openBookFile(const QString& path);
    // Compares with this book from now on, in place of the one the editing started from.
    void compareWith(const PriceBook& book, const QString& name);

    const std::vector<SampleOrder>& sampleOrders() const { return orders_; }

protected:
    // Asks before changes that are not saved are lost with the window.
    void closeEvent(QCloseEvent* event) override;

private:
    void startFrom(const PriceBook& book, const QString& path, const QString& name);
    bool mayDiscardChanges();
    void bookChanged();
    void compare();
    void chooseAndOpen();
    void save();
    void saveAs();
    // The edited book, or none (said in a message box) while it has faults.
    std::optional<PriceBook> bookToSave();
    bool writeBook(const PriceBook& book, const QString& path);
    void addOrders();
    // Signs the edited book and writes it with its signature where the factory says.
    void publish();
    void showTitle();
    // Where the file dialogs start: the book's folder, or the user's book's.
    QString folderOfBook() const;

    BookEditor* editor_ = nullptr;
    ComparisonPanel* panel_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* saveAsButton_ = nullptr;
    QPushButton* publishButton_ = nullptr;
    QTimer compareSoon_;
    PriceBook comparedBook_{};
    QString comparedName_;
    QString path_;  // the file the book is saved to; empty until it has one
    QString name_;  // what the title calls the book
    bool changed_ = false;
    // What the last publication was told, for the next one of this session: the key file's
    // path (never the key) and the folders.
    QString keyPath_;
    PublishTargets publishTargets_;
    std::vector<SampleOrder> orders_;
};

}  // namespace bagquote
