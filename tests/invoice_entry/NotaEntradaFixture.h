#pragma once

#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/invoice_entry/CabecalhoNotaEntrada.h"
#include "src/invoice_entry/DetalheCabecalho.h"
#include "src/invoice_entry/SQLNotaEntrada.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>

namespace teste_nota_entrada {

// The list window as the header's rules see it.
struct ContextoTeste : korva::nota_entrada::ContextoLista {
    // Company 1 of the reference rows, whose country is 1058 as in codigoPais below. Being a
    // QVariant, it can also be set to null.
    QVariant empresa = 1;
    QString fluxoEntrada;
    // Independent of the database: company 1 has utiliza_nfe 1 in korva_ven.parametros while this
    // starts at 0. A test that needs the two to agree has to set it.
    int utilizaNfe = 0;
    int tipoAmbiente = 0;
    QVariant codigoPais = 1058;
    bool telaAntiga = false;

    QVariant EmpresaSelecionada() const override { return empresa; }
    QString FluxoEntrada() const override { return fluxoEntrada; }
    int UtilizaNfe() const override { return utilizaNfe; }
    int TipoAmbiente() const override { return tipoAmbiente; }
    QVariant CodigoPaisEmpresa() const override { return codigoPais; }
    bool TelaAntiga() const override { return telaAntiga; }
};

// A detail window whose state the test sets and whose requests it records.
struct DetalheTeste : korva::nota_entrada::DetalheCabecalhoAusente {
    bool exibindo = false;
    bool fechada = false;
    QString erroSefaz;
    int produtorRural = 0;
    bool validarEmissaoCompra = false;
    int planoContasUnificado = 0;
    int contratoDespesa = 0;
    bool validaOrdemCompraAnimais = false;
    // Starts true, as chaveHabilitada does; the other answers start as false, zero or empty.
    bool semOrdensCompraAnimais = true;
    bool chaveHabilitada = true;
    // Holds method names in call order and is not cleared by this struct, so a test that checks a
    // second step clears it in between or expects the earlier entries too.
    QStringList pedidos;

    bool Exibindo() const override { return exibindo; }
    bool NotaFechada() const override { return fechada; }
    QString ErroChaveAcessoSefaz() const override { return erroSefaz; }
    int NFEProdutorRural() const override { return produtorRural; }
    bool ValidarEmissaoCompra() const override { return validarEmissaoCompra; }
    int PlanoContasUnificado() const override { return planoContasUnificado; }
    int ContratoDespesa() const override { return contratoDespesa; }
    bool ValidaOrdemCompraAnimais() const override { return validaOrdemCompraAnimais; }
    bool SemOrdensCompraAnimais() const override { return semOrdensCompraAnimais; }
    // An imprimeNota of 1 answers false even with chaveHabilitada true; with another value the
    // flag alone decides.
    bool ChaveAcessoHabilitada(int imprimeNota) const override { return chaveHabilitada && imprimeNota != 1; }
    void ExibePaginaItens() override { pedidos << QStringLiteral("ExibePaginaItens"); }
    void FocaModeloDocumento() override { pedidos << QStringLiteral("FocaModeloDocumento"); }
    void FocaParceiro() override { pedidos << QStringLiteral("FocaParceiro"); }
    void FocaSerie() override { pedidos << QStringLiteral("FocaSerie"); }
    void FocaChaveAcesso() override { pedidos << QStringLiteral("FocaChaveAcesso"); }
    void TravaCategoria() override { pedidos << QStringLiteral("TravaCategoria"); }
    void TravaEmpresa() override { pedidos << QStringLiteral("TravaEmpresa"); }
};

// The register's reference rows, the same for every test: companies of three
// countries, suppliers (active, of an inactive entity, inactive), a client,
// entry categories, document models and states.
inline const char* const kDadosBase = R"SQL(
TRUNCATE korva_mat.nota_entrada, korva_mat.ordem_compra_entregue, korva_mat.ordem_compra,
         korva_ven.recepcao_produto, korva_ven.boletim_ocorrencia_dev, korva_nfe.nota_fiscal,
         korva_mat.nota_saida, korva_fis.empresa, korva_fis.pais, korva_mat.estado, korva_ven.entidade,
         korva_mat.fornecedor, korva_fin.cliente, korva_fin.indice, korva_fis.modelo_documento_efd,
         korva_mat.categoria_nota_entrada, korva_mat.categoria_entrada_usuario, korva_ven.parametros,
         korva_mat.nota_entrada_parametros, korva_pec.propriedade_rural, korva_pec.pecuarista,
         korva_fin.cep, korva_fin.cidade, korva_fis.conta_contabil, korva_fis.conta_contabil_objeto_custo,
         korva_ger.empenho, korva_ger.objeto_custo, korva_fis.controle_timbrado, korva_ven.devolucao_cliente,
         korva_nfe.historico_manifesto, korva.permissao_usuario_empresa, korva_mat.item_entrada_composto,
         korva_mat.integracao_api, korva_mat.integracao_recurso, korva.log_korva, korva_ger.grupo_workflow,
         korva_mat.parametro_materiais, korva_mat.item_entrada, korva_mat.integracao_log,
         korva_ven.item_recepcao_produto;
UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 1, codigo_pais_empresa = 1058;
INSERT INTO korva.config_korva (id, ativa_nota_entrada_unificada, codigo_pais_empresa)
     SELECT 1, 1, 1058 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
INSERT INTO korva_fis.pais (codigo_pais, nome) VALUES (1058, 'Brasil'), (598, 'Uruguai'), (5860, 'Paraguai');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cgc, codigo_pais) VALUES
    (1, 'Frigorífico Teste Ltda', 'MT', '11.222.333/0001-81', 1058),
    (2, 'Frigorífico Oriental SA', 'RS', '44.555.666/0001-72', 598);
INSERT INTO korva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES
    ('MT', 'Mato Grosso', 51), ('SP', 'São Paulo', 35), ('GO', 'Goiás', NULL);
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade) VALUES
    (10, 1, 100, 'F'), (11, 0, 101, 'F'), (12, 1, 200, 'C'), (13, 1, 103, 'F');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade) VALUES
    (100, 'Fazenda Boa Vista', '22333444000190', 'MT', 'A', 10),
    (101, 'Pecuária Inativa', '33444555000101', 'MT', 'A', 11),
    (102, 'Fornecedor Suspenso', '55666777000102', 'MT', 'I', 13),
    (103, 'Transportes Goiás', '66777888000103', 'GO', 'A', 13);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf, id_entidade) VALUES
    (200, 'Supermercado Central', '77888999000104', 'SP', 12);
INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, formato_serie) VALUES
    (1, '55', 'Nota Fiscal Eletrônica', 1, '000'),
    (2, '01', 'Nota Fiscal', 0, NULL),
    (3, '57', 'Conhecimento de Transporte Eletrônico', 1, NULL);
INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento,
     utiliza_permissao_usuario, atualiza_estoque_entrada, solicita_numero_recepcao, possui_recepcao_fisica,
     exige_ordem_compra_animais) VALUES
    (1, 'Compra de gado', 1, 0, 0, 0, 0, 'S', 0, 0, 0),
    (2, 'Devolução de venda', 1, 1, 1, 0, 0, 'S', 0, 0, 0),
    (3, 'Categoria desativada', 0, 0, 0, 0, 0, 'S', 0, 0, 0),
    (4, 'Categoria restrita', 1, 0, 0, 0, 1, 'S', 0, 0, 0),
    (5, 'Complemento de devolução', 1, 1, 0, 1, 0, 'S', 0, 0, 0),
    (6, 'Entrada de produtor', 1, 0, 1, 0, 0, 'S', 0, 0, 0),
    (7, 'Entrada com recepção', 1, 0, 0, 0, 0, 'S', 1, 1, 0),
    (8, 'Entrada sem estoque', 1, 0, 0, 0, 0, 'N', 0, 0, 0),
    (9, 'Compra de animais', 1, 0, 0, 0, 0, 'S', 0, 0, 1);
INSERT INTO korva_ven.parametros (codigo_empresa, fluxo_entrada, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  serie_materia_prima, serie_devolucao_saida, serie_nfe_ent_produtor_rural)
    VALUES (1, NULL, 1, 1, 1, '1', '2', '920');
INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (1, 0);
-- New headers never take the keys the tests give their stored invoices.
SELECT setval('korva_mat.sq_nota_entrada', greatest(1000, nextval('korva_mat.sq_nota_entrada')));
)SQL";

// Library loaded and attached to a connection of the test's own, with the
// reference rows in place and the server's clock pinned.
class NotaEntradaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of these steps counts: the library is initialised, then given the connection,
        // and only then can NaSessao run statements through Data_Base().
        conexao_ = korva::test::Connect();
        frame::LibInit();
        Data_Base().SetHandle(conexao_);
        NaSessao("CALL korva.set_nls_parameters()");
        // The last argument, false, makes the setting last for the session instead of the current
        // transaction, so it survives a commit. It applies to this connection alone: statements
        // sent through Executa do not get the pinned time from it.
        NaSessao("SELECT set_config('korva.agora', '2026-03-10 10:00:00', false)");
        // Clearing the tables before the test, not after it, means that a test that was cut short
        // leaves no rows for the next one. TRUNCATE needs an exclusive lock, so it would wait on a
        // transaction left open in the library's session that had used one of the tables.
        korva::test::ExecSql(kDadosBase);
        // This flag outlives the fixture object, so a test that sets it would affect the next one.
        // It is cleared both here and in TearDown.
        korva::nota_entrada::NotaImportadaXML = false;
    }

    void TearDown() override
    {
        korva::nota_entrada::NotaImportadaXML = false;
        // The library still holds the connection handle, so it is shut down before PQfinish frees
        // the connection.
        frame::LibExit();
        // SetUp pins only the server's time. This releases a pin that a test has put on the
        // program's own clock.
        platform::Clock::Unpin();
        PQfinish(conexao_);
    }

    // Rows set up by a connection of its own, committed at once.
    void Executa(const QString& sql) { korva::test::ExecSql(sql.toStdString()); }
    // A statement on the library's own session.
    void NaSessao(const QString& sql) { Data_Base().Execute(sql); }

    QString Valor(const QString& sql)
    {
        const auto resultado = Data_Base().Execute(sql);
        // No row and SQL NULL both come back as a null QString. PQgetvalue returns an empty text
        // for NULL, so without this test the two could not be told apart.
        if (PQntuples(resultado.get()) == 0 || PQgetisnull(resultado.get(), 0, 0))
            return {};
        return QString::fromUtf8(PQgetvalue(resultado.get(), 0, 0));
    }

    // Counts on the library's session, so headers it has inserted but not yet committed are
    // included.
    int NotasGravadas() { return Valor("SELECT count(*) FROM korva_mat.nota_entrada").toInt(); }

    // An invoice stored as the list reads it: company 1, supplier 100,
    // category 1, model "01", situation 'A', entered on 2026-03-01.
    void GravaNota(qint64 chave, const QString& colunasExtras = {}, const QString& valoresExtras = {})
    {
        // The key fills both %2 marks, so GravaNota(700) stores key 700 with invoice number 700.
        // The extras are comma-separated lists without a leading comma, which is added here:
        // columns "a, b" follow valor_total and their values follow the 100. Both lists need the
        // same length and order, and a column already named in the insert cannot be given again,
        // as PostgreSQL rejects a repeated column.
        Executa(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
                               "codigo_fornecedor, nota_entrada, serie, especie, origem, situacao, "
                               "sequencial_categoria_entrada, codigo_indice, id_modelo_documento_efd, data_emissao, "
                               "data_entrada, valor_total%1) VALUES (%2, 1, 100, %2, '1', 'NF', 'M', 'A', 1, 1, 2, "
                               "DATE '2026-02-28', DATE '2026-03-01', 100%3)")
                    .arg(colunasExtras.isEmpty() ? QString() : QStringLiteral(", ") + colunasExtras)
                    .arg(chave)
                    .arg(valoresExtras.isEmpty() ? QString() : QStringLiteral(", ") + valoresExtras));
    }

    // The physical reception of an invoice's goods that a composition turns
    // out of its item of material 500: 2 units and 120.5 kg of 510, 80 kg
    // of 511, and 10 kg of 500 itself (no reclassification). Without
    // comItem the invoice's item is left to the test.
    void GravaRecepcaoComposta(qint64 nota, bool comItem = true)
    {
        // All keys derive from nota: 700 gives reception 700 and reception items 7001, 7002 and
        // 7003, so different invoices do not collide, but a second call for the same one does.
        // Products and compositions have fixed keys and are not truncated by kDadosBase, hence
        // their ON CONFLICT. The invoice header is not created here; company 1, series '1' and
        // entity 10 match what GravaNota stores for the same number.
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, apuracao_quantidade_expedida)
  VALUES (9500, 500, 1), (9510, 510, 1), (9511, 511, 0) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_compoe, quantidade)
  VALUES (9501, 9500, 9510, 1), (9502, 9500, 9511, 1) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_documento, numero_nota_entrada, serie,
  id_entidade) VALUES (%1, 1, 'N', %1, '1', 10);
INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material, quantidade,
  peso, codigo_almoxarifado) VALUES (%1 * 10 + 1, %1, 510, 2, 120.5, 4), (%1 * 10 + 2, %1, 511, 1, 80, 4),
  (%1 * 10 + 3, %1, 500, 1, 10, 4);
)SQL").arg(nota));
        // The item's key is 90000 plus the invoice's, so 700 gives 90700, well away from the small
        // keys tests choose. Only the material is filled in; quantities and amounts stay at the
        // table's defaults.
        if (comItem)
            Executa(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
                                   "codigo_material) VALUES (%1, %2, 500)")
                        .arg(90000 + nota)
                        .arg(nota));
    }

    // Owned by the fixture: opened in SetUp, lent to Data_Base() and closed at the end of
    // TearDown.
    PGconn* conexao_ = nullptr;
};

// The list query opened on company 1 for every situation and date, with the
// header rules installed: the dataset the header rules work on.
class CabecalhoFixture : public NotaEntradaFixture {
protected:
    void SetUp() override
    {
        // Comes first because the query below needs Data_Base() attached to a connection.
        NotaEntradaFixture::SetUp();
        q_ = std::make_unique<platform::db::Query>(&Data_Base());
        // The query only gets its text here and stays closed, so a test can store invoices and
        // adjust contexto_ before AbreLista opens it.
        q_->SQL().SetText(korva::nota_entrada::SQLListaNotaEntrada());
        regras_ = std::make_unique<korva::nota_entrada::TCabecalhoNotaEntrada>(*q_, contexto_);
        // The rules receive the address of the member, so changes a test makes to detalhe_ later
        // are seen by them.
        regras_->SetDetalhe(&detalhe_);
    }

    void TearDown() override
    {
        // The rules work on the query and the query on the connection, so they are released in
        // that order before the base closes the connection. Leaving this to the destructors would
        // be too late, as those run after TearDown.
        regras_.reset();
        q_.reset();
        NotaEntradaFixture::TearDown();
    }

    void AbreLista()
    {
        // Closing first lets a test call this again to read rows stored since the last opening.
        q_->Close();
        auto p = [this](const char* nome) { return q_->ParamByName(QLatin1String(nome)); };
        p("CODIGO_EMPRESA")->SetAsInteger(1);
        // Each situation has a flag parameter of its own; 'S' in all eight lets invoices through
        // whatever their situation.
        for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "CANCELADA", "DENEGADA", "FECHADA", "AG_ANALISE",
                              "ANALISADO"})
            p(s)->SetAsString(QStringLiteral("S"));
        p("CHAVE")->SetAsInteger(0);
        p("ELIMINAR_FILTRO_DATA")->SetAsInteger(1);
        // The period is still given values, covering 2026, although ELIMINAR_FILTRO_DATA is 1, so
        // that no parameter of the query is left unset here.
        p("DATA_INICIAL")->SetAsDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        p("DATA_FINAL")->SetAsDateTime(QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
        q_->Open();
    }

    platform::db::Field* Campo(const char* nome) { return q_->FieldByName(QLatin1String(nome)); }

    // A new header that passes every check: supplier 100, category 1, model
    // "01" (no access key), number 500, series "1".
    void NovoCabecalhoValido()
    {
        // Insert needs an open dataset, and reopening also discards a header left unposted by an
        // earlier call. The new row is not posted here: a test changes the field it is about and
        // then posts it or calls the rule.
        AbreLista();
        q_->Insert();
        Campo("CODIGO_FORNECEDOR")->SetAsInteger(100);
        // Name, tax number and state are written by hand and repeat supplier 100's row in
        // kDadosBase, as NOME_CATEGORIA repeats category 1. A change to those rows has to be made
        // here too.
        Campo("RAZAO_SOCIAL_FORNECEDOR")->SetAsString(QStringLiteral("Fazenda Boa Vista"));
        Campo("CGC_FORNECEDOR")->SetAsString(QStringLiteral("22333444000190"));
        Campo("UF_CLIENTE_FORNECEDOR")->SetAsString(QStringLiteral("MT"));
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(1);
        Campo("NOME_CATEGORIA")->SetAsString(QStringLiteral("Compra de gado"));
        Campo("ID_MODELO_DOCUMENTO_EFD")->SetAsInteger(2);
        // Has to stay paired with the id above: id 2 is code "01" in the reference rows, a model
        // that is not electronic.
        Campo("CODIGO_MODELO_DOCUMENTO")->SetAsString(QStringLiteral("01"));
        // This is the invoice's number, not its key; the key field is not set here.
        Campo("NOTA_ENTRADA")->SetAsInteger(500);
        Campo("SERIE")->SetAsString(QStringLiteral("1"));
        Campo("ESPECIE")->SetAsString(QStringLiteral("NF"));
        // Five days before the server time pinned in SetUp, 2026-03-10, so the issue date is not
        // in the future.
        Campo("DATA_EMISSAO")->SetAsDateTime(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
        // Equal to VALOR_TOTAL, so products and total agree with no freight, discount or tax
        // between them. 1500.5 has an exact binary form, so SetAsFloat loses nothing.
        Campo("TOTAL_PRODUTOS")->SetAsFloat(1500.5);
        Campo("VALOR_TOTAL")->SetAsFloat(1500.5);
    }

    // Declared ahead of q_ and regras_ so that, with members destroyed in reverse order, the
    // context and the detail outlive the rules that use them.
    ContextoTeste contexto_;
    DetalheTeste detalhe_;
    std::unique_ptr<platform::db::Query> q_;
    std::unique_ptr<korva::nota_entrada::TCabecalhoNotaEntrada> regras_;
};

}  // namespace teste_nota_entrada
