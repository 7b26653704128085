/*
 * Gives payables tests a known database, a fixed date and, in ListaFixture, the title list itself.
 * The base fixture opens a connection, attaches it to the library, pins the time and reloads the
 * reference rows; GravaTitulo then stores titles as a test needs them. ListaFixture puts a query
 * with the list's SQL and the title rules on that connection. A test stores its titles, calls
 * Abre, edits through T or Campo and saves with Grava. TearDown undoes the setup from the top
 * layer down, since each layer uses the one below.
 */
#pragma once

#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/payables/AberturaListaTitulo.h"
#include "src/payables/RegrasTitulo.h"
#include "src/payables/SQLTituloPagar.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <memory>

namespace teste_titulo_pagar {

// Companies (3 is not permitted to the user), currencies (2 is foreign, with
// a rate), suppliers (active, of an inactive entity, inactive, blocked),
// species (DUP and TIT granted to the user, REC not) and the user's own
// employee row, which lets him see every title.
inline const char* const kDadosBase = R"SQL(
TRUNCATE korva_fin.titulo_pagar, korva_fin.titulo_pagar_aprovacao, korva_fin.especie_titulo_usuario,
         korva_fin.especie_titulo, korva_fin.parametros, korva_fin.indice_valor, korva_fin.indice,
         korva_fis.empresa, korva_mat.fornecedor, korva_ven.entidade, korva_rh.funcionario,
         korva.permissao_usuario_empresa, korva_fis.parametro_contabil, korva_fin.historico_ocorrencia,
         korva_fin.ocorrencia_pagar, korva_fin.conta_corrente_entidade, korva_acad.matricula, korva_acad.serie,
         korva_acad.curso, korva_fin.banco, korva_fin.contrato, korva_fin.tipo_contrato CASCADE;
DELETE FROM korva.config_korva;
INSERT INTO korva.config_korva (id, moeda_nacional, aprovacao_pagamento) VALUES (1, 1, 0);
INSERT INTO korva_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES
    (1, 'Real', ',0.00', 'R$'), (2, 'Dólar', ',0.00', 'US$');
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, DATE '2024-05-01', 5.000000);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES
    (1, 'Frigorífico Teste Ltda', 1), (2, 'Frigorífico Oriental SA', 1), (3, 'Frigorífico Restrito', 1);
INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1), ('postgres', 2);
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade) VALUES
    (10, 1, 100, 'F'), (11, 0, 101, 'F'), (13, 1, 103, 'F'), (14, 1, 104, 'F');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, situacao, id_entidade, bloqueado) VALUES
    (100, 'Fazenda Boa Vista', '22333444000190', 'A', 10, 0),
    (101, 'Pecuária Inativa', '33444555000101', 'A', 11, 0),
    (102, 'Fornecedor Suspenso', '55666777000102', 'I', 13, 0),
    (103, 'Transportes Bloqueados', '66777888000103', 'A', 13, 1),
    (104, 'Banco Favorecido', '77888999000104', 'A', 14, 0);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
    (1, 'DUP', 'Duplicata'), (2, 'TIT', 'Título'), (3, 'REC', 'Recibo');
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'POSTGRES'), (2, 'POSTGRES');
INSERT INTO korva_rh.funcionario (username, visualizar_titulo_pagar, codigo_funcionario) VALUES ('POSTGRES', 1, 1);
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú');
SELECT setval('korva_fin.sq_titulo_pagar', 1000);
)SQL";

// The library attached to a connection of the test's own, with the
// reference rows in place and both clocks pinned to Friday 10/05/2024.
class TituloPagarFixture : public ::testing::Test {
protected:
    // The steps depend on each other: the library is started and given the connection before
    // NaSessao can run anything through Data_Base().
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        NaSessao("CALL korva.set_nls_parameters()");
        // The time is a setting of this session (the false makes it outlast the transaction), so
        // it has to be set on the library's own connection.
        NaSessao("SELECT set_config('korva.agora', '2024-05-10 10:00:00', false)");
        // Same moment as the session setting above. The two must change together, or code that
        // reads the program's clock and SQL that reads the setting would disagree on what is due.
        platform::Clock::Pin(QDateTime(QDate(2024, 5, 10), QTime(10, 0)));
        Executa(kDadosBase);
    }

    // The library is closed before the connection it was given, and the clock is released so that
    // later tests in the same process get the real time. PQfinish accepts null, so a SetUp that
    // failed to connect does no harm here.
    void TearDown() override
    {
        frame::LibExit();
        platform::Clock::Unpin();
        PQfinish(conexao_);
    }

    void Executa(const QString& sql) { korva::test::ExecSql(sql.toStdString()); }
    // Runs on the library's connection. Session settings belong here, as they hold only for the
    // connection that made them.
    void NaSessao(const QString& sql) { Data_Base().Execute(sql); }
    QString Valor(const QString& sql) { return QString::fromStdString(korva::test::QueryValue(sql.toStdString())); }

    // A stored title of company 1, supplier 100, species DUP, in reais,
    // created by the user, issued on 01/05/2024.
    void GravaTitulo(qint64 chave, const QString& vencimento, const QString& baixa = QStringLiteral("NULL"),
                     const QString& extras = {})
    {
        // The dates are pasted in as SQL, so callers pass NULL or an expression such as DATE
        // '2024-06-10'. The key also serves as the title number, and the due date fills the
        // original due date too; a test that needs them to differ uses extras.
        Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, "
                               "codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, valor, "
                               "data_emissao, data_vencimento, data_vencimento_original, data_baixa, origem, "
                               "usuario_criacao, situacao_aprovacao, tipo_desconto, valor_fechamento_cambio) VALUES (%1, '%1', 1, 1, "
                               "100, 1, 1, 1000, DATE '2024-05-01', %2, %2, %3, 'D', 'POSTGRES', 'N', 'P', 0)")
                    .arg(chave)
                    .arg(vencimento, baixa));
        // Extras is a list of assignments run as a second statement, so it can override any column
        // the insert has just filled, such as valor. It must not contain a percent sign followed
        // by a digit: the next arg call would take that for a placeholder.
        if (!extras.isEmpty())
            Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = %2")
                        .arg(extras)
                        .arg(chave));
    }

    // Owned by the fixture: opened in SetUp, lent to the library, closed in TearDown.
    PGconn* conexao_ = nullptr;
};

// The list's dataset as the callers open it, with the title's rules installed.
class ListaFixture : public TituloPagarFixture {
public:
    // Stands in for the screen's choice of company. The method reads the member at each call, so a
    // test can change empresa between two steps.
    struct Contexto : korva::titulo_pagar::ContextoLista {
        QVariant empresa = 0;
        QVariant EmpresaSelecionada() const override { return empresa; }
    };

    void SetUp() override
    {
        TituloPagarFixture::SetUp();
        q_ = std::make_unique<platform::db::Query>(&Data_Base());
        q_->SQL().SetText(korva::titulo_pagar::SQLListaTituloPagar());
        // Runs before each opening, also when Abre opens the list again. The cast is valid because
        // the handler is set on q_ only, which is a Query.
        q_->BeforeOpen = [](platform::db::DataSet& d) {
            korva::titulo_pagar::PreparaAbertura(static_cast<platform::db::Query&>(d));
        };
        // Built last, since it works on the query and the context. SetUp leaves the list closed,
        // and a test has to call Abre before it reads or edits.
        regras_ = std::make_unique<korva::titulo_pagar::TRegrasTitulo>(*q_, contexto_);
    }

    void TearDown() override
    {
        // The rules go before the query they are installed on, and the query goes before the base
        // closes its connection.
        regras_.reset();
        q_.reset();
        TituloPagarFixture::TearDown();
    }

    // Opens the list with the three filters, passed as text, and optionally a title key and a
    // company, which are 0 when left out.
    void Abre(const char* aberto, const char* liquidado, const char* vencido, qint64 chave = 0, qint64 empresa = 0)
    {
        // Closing first lets a test call this repeatedly; the new parameter values take effect
        // with the Open below.
        q_->Close();
        q_->ParamByName(QStringLiteral("ABERTO"))->SetAsString(QLatin1String(aberto));
        q_->ParamByName(QStringLiteral("LIQUIDADO"))->SetAsString(QLatin1String(liquidado));
        q_->ParamByName(QStringLiteral("VENCIDO"))->SetAsString(QLatin1String(vencido));
        q_->ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(chave);
        q_->ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(empresa);
        q_->ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
        q_->Open();
    }

    // Walks the whole list and leaves the cursor at the end, so a test has to position it again
    // before it edits a row.
    QList<qint64> Listados()
    {
        QList<qint64> chaves;
        for (q_->First(); !q_->Eof(); q_->Next())
            chaves << q_->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger();
        // Sorted so that a test can compare keys without depending on the order in which the list
        // shows them.
        std::sort(chaves.begin(), chaves.end());
        return chaves;
    }

    // Post, apply and commit in one transaction, as the detail's save does.
    void Grava()
    {
        // CommitUpdates comes after the commit, so the dataset drops its pending changes only once
        // the database has them. If ApplyUpdates throws, neither commit is reached.
        platform::db::Transaction transacao(Data_Base());
        q_->Post();
        q_->ApplyUpdates();
        transacao.Commit();
        q_->CommitUpdates();
    }

    platform::db::DataSet& T() { return *q_; }
    platform::db::Field* Campo(const char* nome) { return q_->FieldByName(QLatin1String(nome)); }

    // Declared before regras_, and members are destroyed in reverse order, so context and query
    // outlive the rules built on them.
    Contexto contexto_;
    std::unique_ptr<platform::db::Query> q_;
    std::unique_ptr<korva::titulo_pagar::TRegrasTitulo> regras_;
};

}  // namespace teste_titulo_pagar
