#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "workbench/book_publisher.h"

namespace bagquote {

// Asks where a book is published and with which key: the factory's minisign secret key file,
// the folder for the web site and, if wanted, the web edition's site. It only names the key
// file; the key is read when signing and never copied.
class PublishDialog : public QDialog {
    Q_OBJECT

public:
    PublishDialog(const QString& keyPath, const PublishTargets& targets, QWidget* parent = nullptr);

    QString keyPath() const { return keyPath_->text(); }
    PublishTargets targets() const { return {folder_->text(), webSite_->text()}; }

    void accept() override;

private:
    // A field for a path with a button that chooses it.
    QLineEdit* pathField(const QString& name, const QString& text, bool folder);

    QLineEdit* keyPath_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QLineEdit* webSite_ = nullptr;
    QLabel* fault_ = nullptr;
};

}  // namespace bagquote
