/*
 * Resets the test database to known rows before a payment test and attaches the library to it,
 * with time held still. SetUp opens the connection, starts the library, hands it the connection,
 * pins both clocks and then loads the base rows; TearDown undoes this in reverse dependency order.
 * SQL takes two routes: Executa and Valor go through the test helpers, while NaSessao goes through
 * Data_Base(), the session the library itself uses. Tests add payables with Titulo after SetUp,
 * because the base script empties that table. The derived fixture drives the payment window by
 * filling its edits and calling their exit handlers directly.
 */
#pragma once

#include "platform/core/Clock.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

namespace teste_pagamento {

// Companies 1 and 2 (both permitted), currencies 1 real (national), 2
// dollar (first foreign) and 3 euro (rate 5,5), species DUP granted to the
// user, supplier 100, the five payable settlement kinds and company 1's
// financial parameters without payment release.
inline const char* const kDadosBase = R"SQL(
TRUNCATE korva_fin.titulo_pagar, korva_fin.parametros, korva_fin.especie_titulo_usuario, korva_fin.especie_titulo,
         korva_fin.indice_valor, korva_fin.indice, korva_fis.empresa, korva_mat.fornecedor, korva_rh.funcionario,
         korva.permissao_usuario_empresa, korva_fin.tipo_baixa, korva_fin.tipo_baixa_usuario,
         korva_fin.item_pagamento_eletronico, korva_fin.pagamento_eletronico, korva_fin.movimento_bancario,
         korva_fin.conta_corrente, korva_fin.agencia, korva_fin.banco, korva_fin.parametro_impressao_cheque,
         korva_ger.grupo_empenho, korva_ger.empenho, korva_fin.custo_titulo_pagar CASCADE;
DELETE FROM korva.config_korva;
INSERT INTO korva.config_korva (id, moeda_nacional, moeda_estrangeira1, obrigatorio_aceite_pagamento, conta_moeda_internacional)
VALUES (1, 1, 2, 0, 0);
INSERT INTO korva_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES
    (1, 'Real', ',0.00', 'R$'), (2, 'Dólar', ',0.00', 'US$'), (3, 'Euro', ',0.00', '€');
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES
    (2, DATE '2024-05-01', 5.000000), (3, DATE '2024-05-01', 5.500000);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cidade) VALUES
    (1, 'Frigorífico Teste Ltda', 'Campo Grande'), (2, 'Frigorífico Oriental SA', 'Dourados');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES (100, 'Fazenda Boa Vista', '22333444000190');
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
    (1, 'DUP', 'Duplicata'), (2, 'REC', 'Recibo');
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'POSTGRES');
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo, imprime_cheque_avulso) VALUES
    (1, 'Banco', 1, 'B', 1), (2, 'Cancelamento', 1, 'N', 0), (3, 'Adiantamentos', 1, 'A', 0),
    (4, 'Cheque de Terceiro', 1, 'T', 0), (5, 'Encontro de Contas', 1, 'CD', 0), (6, 'Pré-datado', 1, 'C', 0);
INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1), (2);
)SQL";

// The library attached to a connection of the test's own, with the
// reference rows and both clocks pinned to Monday 03/06/2024.
class PagamentoFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        // Needs the handle set just above, since NaSessao runs on whatever connection Data_Base()
        // holds.
        NaSessao("CALL korva.set_nls_parameters()");
        FixaRelogio(QDateTime(QDate(2024, 6, 3), QTime(10, 0)));
        Executa(QString::fromUtf8(kDadosBase));
    }

    void TearDown() override
    {
        // The library shuts down while conexao_ is still open; PQfinish comes last because
        // Data_Base() was given that same handle.
        frame::LibExit();
        platform::Clock::Unpin();
        PQfinish(conexao_);
    }

    // Moves the database clock and the program clock together, so both sides agree on "now". A
    // test may call it again after SetUp to change the date.
    void FixaRelogio(const QDateTime& agora)
    {
        // The false makes the setting last for the session rather than the transaction, and it
        // exists only in that session, hence NaSessao and not Executa. SetUp's value is sent as
        // '2024-06-03T10:00:00'.
        NaSessao(QStringLiteral("SELECT set_config('korva.agora', '%1', false)").arg(agora.toString(Qt::ISODate)));
        platform::Clock::Pin(agora);
    }

    void Executa(const QString& sql) { korva::test::ExecSql(sql.toStdString()); }
    void NaSessao(const QString& sql) { Data_Base().Execute(sql); }
    QString Valor(const QString& sql) { return QString::fromStdString(korva::test::QueryValue(sql.toStdString())); }

    // An approved open title of company 1 (local 1), supplier 100, species
    // DUP, in reais, worth 1000, due on `vencimento`; `extras` changes columns.
    void Titulo(qint64 chave, const QString& vencimento = QStringLiteral("2024-06-10"), const QString& extras = {})
    {
        // Each arg() replaces every copy of the lowest marker left: key 70 fills both the id and
        // 'NF-70', then the due date fills both due columns.
        Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, "
                               "codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, valor, "
                               "data_emissao, data_vencimento, data_vencimento_original, origem, situacao_aprovacao) "
                               "VALUES (%1, 'NF-%1', 1, 1, 100, 1, 1, 1000, DATE '2024-05-01', DATE '%2', DATE '%2', 'D', 'A')")
                    .arg(chave)
                    .arg(vencimento));
        // `extras` is pasted as the SET list, so it carries its own quotes and commas, as in
        // "codigo_fornecedor = NULL, codigo_cliente = 5". It must hold no %1-style marker, or the
        // following arg(chave) would replace it.
        if (!extras.isEmpty())
            Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = %2").arg(extras).arg(chave));
    }

    // Owned by the fixture: opened in SetUp, closed in TearDown.
    PGconn* conexao_ = nullptr;
};

// The payment window opened on a settlement kind, as the clerk types it.
class JanelaPagamentoFixture : public PagamentoFixture {
protected:
    void TearDown() override
    {
        // The window goes before the base class closes the library and connection. Deleting null
        // is harmless when a test never called Abre.
        delete janela_;
        PagamentoFixture::TearDown();
    }

    // The returned reference is valid until TearDown. janela_ holds one window, so call this once
    // per test.
    TF_Pagamento_Titulo_Novo& Abre(const QString& tipo)
    {
        janela_ = platform::ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
        F_Pagamento_Titulo_Novo = janela_;
        janela_->Show();
        janela_->Edit2->setText(tipo);
        // Setting the text from code moves no focus, so the exit handler is called by hand.
        janela_->Edit2Exit();
        return *janela_;
    }

    // Requires a previous Abre, because janela_ is null until then.
    void DigitaChave(qint64 chave)
    {
        janela_->Edit1->SetValue(double(chave));
        janela_->Edit1Exit();
    }

    TF_Pagamento_Titulo_Novo* janela_ = nullptr;
};

}  // namespace teste_pagamento
