#pragma once

#include "platform/ui/Form.h"

// The lookup dialog; created once at load and reused by every lookup.
class TF_PesquisaGlobal : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QObject* owner = nullptr) : platform::ui::Form(owner)
    {
        SetName(QStringLiteral("F_PesquisaGlobal"));
    }
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
