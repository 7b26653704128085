#pragma once

#include "platform/ui/Form.h"

// The lookup dialog (variant 5Report); created once at load and reused by every lookup.
class TF_PesquisaGlobal5Report : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QObject* owner = nullptr) : platform::ui::Form(owner)
    {
        SetName(QStringLiteral("F_PesquisaGlobal5Report"));
    }
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
