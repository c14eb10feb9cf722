/*
 * A dialog gathers three paths for publishing: the secret key file, the folder for the web site
 * and an optional site of the web edition, each in a line edit beside a Choose button. accept
 * checks them in a fixed order, shows the first problem in the fault label and closes only when
 * none is found. After exec reports acceptance, the caller reads the fields through keyPath and
 * targets.
 */
#include "workbench/publish_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace bagquote {

PublishDialog::PublishDialog(const QString& keyPath, const PublishTargets& targets, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Publish the price book"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        QStringLiteral("The book is signed with the factory's minisign secret key and written, "
                       "with its signature, into a folder ready for the web site, and into the "
                       "web edition's site if one is given. The key is read from its file to "
                       "sign and never copied; its password is asked for and never kept."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    // pathField returns the line edit but builds it inside a row widget, so the row is what the
    // form receives through parentWidget.
    keyPath_ = pathField(QStringLiteral("secretKey"), keyPath, false);
    folder_ = pathField(QStringLiteral("publishFolder"), targets.folder, true);
    webSite_ = pathField(QStringLiteral("webSite"), targets.webSite, true);
    form->addRow(QStringLiteral("Secret key file:"), keyPath_->parentWidget());
    form->addRow(QStringLiteral("Folder for the web site:"), folder_->parentWidget());
    form->addRow(QStringLiteral("Web edition's site (optional):"), webSite_->parentWidget());
    layout->addLayout(form);
    fault_ = new QLabel(this);
    fault_->setObjectName(QStringLiteral("publishFault"));
    fault_->setProperty("fault", true);
    fault_->setWordWrap(true);
    layout->addWidget(fault_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* publish =
        buttons->addButton(QStringLiteral("Publish"), QDialogButtonBox::AcceptRole);
    publish->setObjectName(QStringLiteral("publish"));
    publish->setDefault(true);
    // Publish carries AcceptRole, so it reaches the overridden accept below and its checks rather
    // than closing the dialog directly.
    connect(buttons, &QDialogButtonBox::accepted, this, &PublishDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PublishDialog::reject);
    layout->addWidget(buttons);
    // The width is fixed at 640 so long paths fit, while the height stays what the layout asks
    // for.
    resize(640, sizeHint().height());
}

QLineEdit* PublishDialog::pathField(const QString& name, const QString& text, bool folder) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* field = new QLineEdit(text, row);
    field->setObjectName(name);
    auto* choose = new QPushButton(QStringLiteral("Choose…"), row);
    choose->setObjectName(name + QStringLiteral("/choose"));
    // The key field opens a file chooser filtered to .key files; the two folder fields open a
    // directory chooser. Each starts from the field's current text.
    connect(choose, &QPushButton::clicked, this, [this, field, folder] {
        const QString chosen =
            folder ? QFileDialog::getExistingDirectory(this, QString(), field->text())
                   : QFileDialog::getOpenFileName(this, QStringLiteral("The secret key"),
                                                  field->text(),
                                                  QStringLiteral("minisign keys (*.key);;All "
                                                                 "files (*)"));
        // An empty result means the chooser was cancelled, and the field keeps its text.
        if (!chosen.isEmpty()) field->setText(chosen);
    });
    layout->addWidget(field, 1);
    layout->addWidget(choose);
    return field;
}

// The first failing check wins: the key path must name an existing regular file, the folder must
// be non-empty, and the web site is judged by webSiteFault only when given. With a valid key and
// an empty folder the folder message shows and the web site goes unchecked. The folder's existence
// is not checked here.
void PublishDialog::accept() {
    QString fault;
    if (!QFileInfo(keyPath()).isFile()) {
        fault = QStringLiteral("Name the secret key file, such as ~/.minisign/minisign.key.");
    } else if (targets().folder.isEmpty()) {
        fault = QStringLiteral("Name a folder to write the book and its signature into.");
    } else if (!targets().webSite.isEmpty()) {
        fault = webSiteFault(targets().webSite);
    }
    // Set even when empty, so a fault from an earlier attempt disappears once the fields pass.
    fault_->setText(fault);
    if (fault.isEmpty()) QDialog::accept();
}

}  // namespace bagquote
