#pragma once

#include "platform/db/Query.h"
#include "src/foundation/forms/U_Relatorio_Default.h"

// The promissory note of a title: its amount and due date in words, the
// issuing company and the customer who signs it, and the titles it settles.
// Q_Relatorio reads the titles of key list 0 (korva.clausula_in); the cash
// register replaces its text with SQLNotaDaTransacao() and sets
// :id_transacao_recebimento.
class TF_RRelatorioNotaPromissoria : public TF_Relatorio_Default {
public:
    explicit TF_RRelatorioNotaPromissoria(platform::db::Database& conexao);

    static QString SQLNotasDaLista();
    static QString SQLNotaDaTransacao();

    platform::db::Query Q_Relatorio;
    platform::db::Query Q_Titulos;
    platform::report::Label* Linha1ExtensoData = nullptr;
    platform::report::Label* Linha2ExtensoData = nullptr;
    platform::report::Label* Linha1ValorExtenso = nullptr;
    platform::report::Label* Linha2ValorExtenso = nullptr;
    platform::report::Label* qrl_mensagem = nullptr;
    // The titles the note settles, one line each (value, settled, number).
    platform::report::Label* qrl_titulos = nullptr;

    // The detail's texts in words for the current row.
    void PreencheExtensos();

private:
    void LinhasDe(const QString& texto, platform::report::Label& linha1, platform::report::Label& linha2);
};
