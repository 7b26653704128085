#pragma once

#include <QComboBox>

#include <functional>

// A combo that tells before its list drops down (the criteria list is
// rebuilt then).
class TComboCriterio : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<void()> OnDropDown;

    void showPopup() override
    {
        if (OnDropDown)
            OnDropDown();
        QComboBox::showPopup();
    }
};
