#pragma once

#include <QWidget>

// A strip of speed buttons laid side by side from the left. Controls keep
// the place they were given (their Left), as on the original toolbar, so
// that OrganizaToolBar can order them by Tag.
class TToolBar : public QWidget {
    Q_OBJECT

public:
    explicit TToolBar(QWidget* parent = nullptr);

    int ButtonWidth() const { return buttonWidth_; }
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonSize(int width, int height);

    // Puts a control on the strip after the last one; buttons take the
    // strip's button size.
    void AddControl(QWidget* control);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int buttonWidth_ = 70;
    int buttonHeight_ = 26;
};
