#pragma once

#include "src/foundation/forms/C_Filter.h"

#include <memory>

class QPlainTextEdit;

namespace Ui {
class TF_Titulo_Receber_Novo_Observacao_Instrucao;
}

// "Observação Instrução": the whole observation of an instruction, read-only.
class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
    Q_OBJECT

public:
    explicit TF_Titulo_Receber_Novo_Observacao_Instrucao(QObject* owner = nullptr);
    ~TF_Titulo_Receber_Novo_Observacao_Instrucao() override;

    // The observation shown, with a vertical scroll bar only when it is long.
    void Mostra(const QString& observacao);

    QPlainTextEdit* Memo1 = nullptr;

private:
    std::unique_ptr<Ui::TF_Titulo_Receber_Novo_Observacao_Instrucao> ui_;
};
