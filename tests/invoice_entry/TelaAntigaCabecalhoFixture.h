/*
 * Lays the rows for the header rules over the base fixture's rows and gives the tests helpers to
 * store an invoice of a category, choose a category in the header and answer the global lookup. A
 * test calls NotaDaCategoria first, then opens the invoice through the inherited Altera, or a new
 * one through Novo, and uses the static helpers on the detail form that its body receives. Escolhe
 * only queues an answer, so it must run before the action that opens the lookup.
 */
#pragma once

#include "tests/invoice_entry/TelaAntigaFixture.h"

#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "tests/foundation/ImprimeQString.h"

namespace teste_nota_entrada {

// Beside the reference rows: three suppliers of one tax number (110-112), a
// supplier of a Brazilian entity (113, country code 55) and one of a foreign
// entity (114), carriers whose entity ids are the party codes 103 and 113,
// client 200's rural property in Goiás, and the entry categories the header
// rules of these tests need.
inline const char* const kCabecalhoTelaAntiga = R"SQL(
TRUNCATE korva_ven.transportadora, korva_mat.modalidade_transporte, korva_fin.representante,
         korva_fin.conta_corrente_agente, korva_ven.conta_corrente_entidade, korva_fin.especie_comissao,
         korva_pec.ordem_compra_gado, korva_mat.nota_entrada_ordem_compra_gado, korva_fis.cte_viagem_abastecimento,
         korva_fis.cte_viagem, korva_mat.frete_nota_entrada, korva_nfe.parametros;
INSERT INTO korva_fis.pais (codigo_pais, nome, id_pais) VALUES (55, 'Brasil', 30);
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, id_pais, nome) VALUES
    (20, 1, 110, 'F', NULL, 'Frigorífico Alfa'), (21, 1, 111, 'F', NULL, 'Frigorífico Alfa Norte'),
    (22, 1, 112, 'F', NULL, 'Frigorífico Alfa Sul'), (23, 1, 113, 'F', 30, 'Transportes Brasil'),
    (24, 1, 114, 'E', NULL, 'Estancia Oriental'), (103, 1, 1030, 'T', NULL, 'Cargas Goiás'),
    (113, 1, 1130, 'T', NULL, 'Transbrasil');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade) VALUES
    (110, 'Frigorífico Alfa Matriz', '12345678000199', 'MT', 'A', 20),
    (111, 'Frigorífico Alfa Filial Norte', '12345678000199', 'MT', 'A', 21),
    (112, 'Frigorífico Alfa Filial Sul', '12345678000199', 'GO', 'A', 22),
    (113, 'Transportes Brasil Ltda', '88999000000113', 'MT', 'A', 23),
    (114, 'Estancia Oriental SA', '99000111000114', 'MT', 'A', 24);
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, placa_veiculo, uf_placa) VALUES
    (300, 'Cargas Goiás Ltda', 103, 'GOI1A23', 'GO'), (301, 'Rápido Cerrado', 10, 'RAP2B34', 'MT'),
    (302, 'Transbrasil SA', 113, 'TRB3C45', 'MT');
INSERT INTO korva_mat.modalidade_transporte VALUES (977, '01', 'Rodoviário', 1);
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (5208707, 'Goiânia', 'GO');
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('74000000', 5208707);
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, cep, id_entidade, inscricao_produtor, endereco)
    VALUES (6, 'Sítio Central', '74000000', 12, '10.200.300-4', 'Rodovia GO-060, km 12');
INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento,
     utiliza_permissao_usuario, atualiza_estoque_entrada, id_modelo_documento_efd, solicitar_boletim_ocorrencia,
     valida_comissao, valida_comissao_compra, valida_fechamento_frete_compra, exige_ordem_abastecimento,
     exige_ordem_compra_animais, tipo_frete, id_modalidade_transporte, solicita_numero_recepcao) VALUES
    (40, 'Frete em CT-e', 1, 0, 0, 0, 0, 'S', 3, 0, 0, 0, 0, 0, 0, 'F', 977, 0),
    (41, 'Compra em NF-e', 1, 0, 0, 0, 0, 'S', 1, 0, 0, 0, 0, 0, 0, NULL, NULL, 0),
    (42, 'Devolução com boletim', 1, 1, 0, 0, 0, 'S', 2, 1, 0, 0, 0, 0, 0, NULL, NULL, 0),
    (43, 'Devolução própria com boletim', 1, 1, 1, 0, 0, 'S', 2, 1, 0, 0, 0, 0, 0, NULL, NULL, 0),
    (44, 'Compra com comissão de venda', 1, 0, 0, 0, 0, 'S', 2, 0, 1, 0, 0, 0, 0, NULL, NULL, 0),
    (45, 'Compra com comissão de compra', 1, 0, 0, 0, 0, 'S', 2, 0, 0, 1, 0, 0, 0, NULL, NULL, 0),
    (46, 'Combustível', 1, 0, 0, 0, 0, 'S', 2, 0, 0, 0, 0, 1, 0, NULL, NULL, 0),
    (47, 'Gado com ordem de compra', 1, 0, 0, 0, 0, 'S', 2, 0, 0, 0, 0, 0, 1, NULL, NULL, 0),
    (48, 'Devolução com recepção', 1, 1, 0, 0, 0, 'S', 2, 0, 0, 0, 0, 0, 0, NULL, NULL, 1);
)SQL";

// The seeded categories differ by few flags, so a test can pin one rule. 42 and 43 are both
// returns that ask for the report and differ only in imprime_nota_devolucao; 44 and 45 differ in
// which of the two commission checks is on. Changing a flag in the script changes what the tests
// on that category prove.
class TelaAntigaCabecalhoFixture : public TelaAntigaFixture {
protected:
    void SetUp() override
    {
        // The base rows go in first: the script's carrier 301 and rural property 6 name entities
        // 10 and 12, which the script itself does not insert.
        TelaAntigaFixture::SetUp();
        // The script holds accented names such as Goiás, so its bytes are read as UTF-8.
        Executa(QString::fromUtf8(kCabecalhoTelaAntiga));
    }

    // A stored open invoice of category `categoria` (company 1, supplier 100).
    void NotaDaCategoria(qint64 chave, int categoria, const QString& extras = {})
    {
        // The invoice must be stored before the update, which would otherwise match no row and
        // change nothing without an error.
        GravaNota(chave);
        // The extras are raw SQL assignments without a leading comma. Category 42 with extras
        // "frete = 10" gives "SET sequencial_categoria_entrada = 42, frete = 10". The args are
        // filled in one after another, so extras must not contain a percent sign followed by a
        // digit.
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = %1%2 "
                               "WHERE sequencial_nota_entrada = %3")
                    .arg(categoria)
                    .arg(extras.isEmpty() ? QString() : QStringLiteral(", ") + extras)
                    .arg(chave));
    }

    // The category chosen in the header, as leaving its edit does.
    static void EscolheCategoria(TF_Nota_Entrada_Detalhe& d, int categoria)
    {
        d.CabecalhoNota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(categoria);
        // Setting the field moves no focus, so the exit handler is called by hand, with the edit
        // as its sender.
        d.DBEdit28Exit(d.Controle("DBEdit28"));
    }

    // The lookup's rows, then the one whose `coluna` is `valor` chosen (or
    // none when valor is empty).
    static void Escolhe(platform::ui::testing::ScriptedDialogs& dialogos, const QString& coluna, const QVariant& valor,
                        QStringList* oferecidos = nullptr)
    {
        // The answer runs after this helper has returned, so the column and value are captured by
        // copy. The list behind oferecidos is only pointed to and must outlive the dialog.
        dialogos->AnswerModal<TF_PesquisaGlobal5>([coluna, valor, oferecidos](TF_PesquisaGlobal5& pesquisa) {
            if (oferecidos)
                for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
                    *oferecidos << pesquisa.Query.FieldByName(coluna)->AsString();
            // Only an invalid QVariant cancels; one holding 0 or an empty text is valid and is
            // searched for.
            if (!valor.isValid())
                return platform::ui::mrCancel;
            // EXPECT is used because ASSERT returns void and cannot stand in a lambda that returns
            // a result. With no match the failure is recorded and the lookup still closes with OK.
            EXPECT_TRUE(pesquisa.Query.Locate(coluna, valor)) << coluna.toStdString();
            return platform::ui::mrOk;
        });
    }

    static platform::ui::DBEdit* Edit(TF_Nota_Entrada_Detalhe& d, const char* nome)
    {
        return d.Controle<platform::ui::DBEdit>(nome);
    }
};

}  // namespace teste_nota_entrada
