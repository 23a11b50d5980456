// The About window: the program's icon, title, version, copyright, description and a
// legal warning. It also hides the way to the credits: move the pointer over the icon
// once in a run, then type V, U, Q.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace skylore {

class IconHover;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Opens the credits window over its owner.
    using CreditsOpener = std::function<void(QWidget* owner)>;
    // The credits open in the credits window unless another opener is given (a test's, which
    // must not wait in a modal loop).
    explicit frmAbout(QWidget* owner, CreditsOpener openCredits = {});

    QString KeyTrail() const { return keyTrail_; }
    int IconHoverX() const;
    int IconHoverY() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    // The pointer over the icon, in the icon's scale (0 at its inner left and top edges,
    // 1 at its inner right and bottom edges).
    void picIcon_MouseMove(double x, double y);
    void Form_KeyDown(int key);
    void credits();

private:
    void Form_Load();

    // The window's controls are its own: tests find them by objectName.
    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblCopyright;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;

    // The icon's flags live for the whole run, through closing and reopening the window, so
    // they are kept on the owner, the main window, which lives as long as the program.
    IconHover* hover_;
    QString keyTrail_;
    CreditsOpener openCredits_;
};

} // namespace skylore
