#pragma once

#include "platform/ui/Form.h"

// The lookup dialog (variant 2); created once at load and reused by every lookup.
class TF_PesquisaGlobal2 : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QObject* owner = nullptr) : platform::ui::Form(owner)
    {
        SetName(QStringLiteral("F_PesquisaGlobal2"));
    }
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
