#pragma once

#include "platform/ui/Form.h"

// The lookup dialog (variant 5); created once at load and reused by every lookup.
class TF_PesquisaGlobal5 : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QObject* owner = nullptr) : platform::ui::Form(owner)
    {
        SetName(QStringLiteral("F_PesquisaGlobal5"));
    }
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
