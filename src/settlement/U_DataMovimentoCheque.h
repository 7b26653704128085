#pragma once

#include "src/foundation/forms/C_Filter.h"

#include <QDate>

namespace platform::ui {
class DateEdit;
}

// The small dialog that asks a valid movement date for a cheque whose last
// movement is later than the date given. "&OK" keeps the typed date in
// `Data`; the caller checks it again however the dialog closed.
class TF_DataMovimentoCheque : public TFilter {
    Q_OBJECT

public:
    explicit TF_DataMovimentoCheque(QObject* owner = nullptr);

    QDate Data;
    platform::ui::DateEdit* e_Data = nullptr;

    void B_OKClick() override;

protected:
    void FormShow() override;
};
