#pragma once

#include "src/settlement/RegrasIdentificacaoPorTitulo.h"
#include "src/settlement/U_Identificacao_Credito_Valores.h"

#include <functional>

// "Detalhes Título": the receipt of the title loaded in the identification
// by title or cheque, edited on that window's title dataset in memory. The
// gross may not exceed the day's open value; confirming hands the values to
// the window; nothing is written to the database.
class TF_Identificacao_Credito_Por_Titulo_Detalhe : public TF_Identificacao_Credito_Valores {
    Q_OBJECT

public:
    explicit TF_Identificacao_Credito_Por_Titulo_Detalhe(QObject* owner = nullptr);

    // Receives the confirmed values (the window's fields).
    std::function<void(const korva::liquidacao::credito::portitulo::ValoresDocumento&)> AoConfirmar;

    void B_GravaClick() override;
    // Recalculates; refuses a gross above VALOR_ABERTO_DIA.
    void BrutoExit();
    // The description and key of the typed account; a number the company has
    // not is refused naming it.
    void ContaTituloExit(int par);

protected:
    void FormShow() override;
    // Nothing is asked on closing: the dataset is never saved from here.
    void FormClose(platform::ui::CloseAction&) override {}

private:
    void LimpaSugestao();
};
