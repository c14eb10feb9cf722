#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// What every test of a desktop program needs around its modal windows and the user's data.
namespace bagquote::testing {

// Closes any modal window that a fault left open, so that a test run cannot hang on it, and
// remembers that it had to. A window is stray only when it is still there at a second look: the
// first look may come before the test's own steps have had theirs, as it does whenever the event
// loop was held for longer than the interval before the window opened.
class StrayModalCloser {
public:
    explicit StrayModalCloser(std::chrono::milliseconds interval = std::chrono::seconds(3));
    bool closedAny() const { return closedAny_; }

private:
    void look();

    QTimer timer_;
    QPointer<QWidget> seen_;
    bool closedAny_ = false;
};

// A user's data folder of its own ($XDG_DATA_HOME) for as long as it lives.
class UserDataFolder {
public:
    UserDataFolder();
    ~UserDataFolder();
    UserDataFolder(const UserDataFolder&) = delete;
    UserDataFolder& operator=(const UserDataFolder&) = delete;

    bool isValid() const { return folder_.isValid(); }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

// Works the modal windows that open in turn, while the test's click or exec waits: the next step
// is given the active modal window until it takes one (returns true), then the next step the
// next window; a window a step does not take, such as the box a dialog returns to, or one not
// ready yet, is offered again at the next look.
class ModalSteps {
public:
    using Step = std::function<bool(QWidget& modal)>;
    explicit ModalSteps(std::vector<Step> steps);
    std::size_t taken() const { return next_; }
    bool allTaken() const { return next_ == steps_.size(); }

private:
    void takeStep();

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    // Guarded, so that a later window made where a taken one was is still offered.
    QPointer<QWidget> last_;
    QTimer timer_;
};

// Base of the window test objects: fails a test function that left a modal window open, after
// closing it so that the run goes on.
class ModalGuardedTest : public QObject {
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<StrayModalCloser> guard_;
};

}  // namespace bagquote::testing
