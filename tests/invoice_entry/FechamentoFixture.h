/*
 * Prepares closing tests: two materials, purchase order 50, and helpers that add invoice items,
 * order items and reception items around them. SetUp runs the inherited setup and then loads
 * kDadosFechamento; the helpers commit their rows through Executa, and Divergencias reads back the
 * divergences stored for an invoice. Order 50 and reception 900 are shared by all calls, which
 * only add lines under them.
 */
#pragma once

#include "tests/invoice_entry/DetalheAbertoFixture.h"

namespace teste_nota_entrada {

// Materials, purchase orders and receptions for the closing of invoice 700
// (company 1, supplier 100, number 700, series "1").
inline const char* const kDadosFechamento = R"SQL(
TRUNCATE korva_mat.material, korva_mat.item_ordem_compra, korva_ven.item_recepcao_produto,
         korva_mat.nota_entrada_divergencia, korva_mat.aprovacao_divergencia_workflow,
         korva_mat.conta_corrente_estoque_ajuste, korva_fin.titulo_pagar, korva_mat.vencimentos_nota,
         korva_fis.mde_consultaretorno, korva_mat.parametro_materiais_usuario_cp, korva_ven.lote_devolucao,
         korva_ven.item_lote_devolucao, korva_mat.item_nota_devolucao;
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tolerancia_recepcao) VALUES
    (1, 'Boi gordo', 'KG', 2), (2, 'Sal mineral', 'SC', 0);
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, data_emissao) VALUES (50, 1, DATE '2026-02-01');
)SQL";

class FechamentoFixture : public DetalheAbertoFixture {
protected:
    void SetUp() override
    {
        // Has to come first: order 50 is inserted below without emptying ordem_compra, which is
        // truncated by kDadosBase in NotaEntradaFixture.
        DetalheAbertoFixture::SetUp();
        Executa(kDadosFechamento);
    }

public:
    using NotaEntradaFixture::Executa;
    void Item(qint64 nota, int material, const QString& quantidade, const QString& unitario, const char* unidade = "KG")
    {
        Executa(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
                               "codigo_material, quantidade, unidade_entrada, valor_unitario_item) VALUES "
                               "(nextval('korva_mat.sq_item_entrada'), %1, %2, %3, '%4', %5)")
                    .arg(nota)
                    .arg(material)
                    .arg(quantidade, QLatin1String(unidade), unitario));
    }

    void Ordem(qint64 nota, int material, const QString& quantidade, const QString& entregue, const QString& unitario)
    {
        // The key is the row count plus one, unique as long as rows are only added. The second
        // insert links order 50 to the invoice once: another call with the same nota finds the
        // link and selects no row.
        Executa(QStringLiteral("INSERT INTO korva_mat.item_ordem_compra VALUES ((SELECT count(*) + 1 FROM "
                               "korva_mat.item_ordem_compra), 50, %1, %2, %3, %4); INSERT INTO "
                               "korva_mat.ordem_compra_entregue SELECT 50, %5 WHERE NOT EXISTS (SELECT 1 FROM "
                               "korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = %5)")
                    .arg(material)
                    .arg(quantidade, entregue, unitario)
                    .arg(nota));
    }

    void Recepcao(int material, const QString& quantidade, const QString& peso)
    {
        // Takes no invoice key: the rows belong to number 700 and entity 10, which is supplier
        // 100's. Later calls keep reception 900 and add only their item.
        Executa(QStringLiteral("INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, "
                               "numero_nota_entrada, serie, id_entidade) VALUES (900, 1, 700, '1', 10) ON CONFLICT DO "
                               "NOTHING; INSERT INTO korva_ven.item_recepcao_produto VALUES ((SELECT count(*) + 1 "
                               "FROM korva_ven.item_recepcao_produto), 900, %1, %2, %3)")
                    .arg(material)
                    .arg(quantidade, peso));
    }

    // The invoice's divergences as "TIPO/TIPO_DIVERGENCIA/SITUACAO", in id order.
    QStringList Divergencias(qint64 nota)
    {
        // Runs on the library's session, so it also sees rows not yet committed there. No
        // divergence gives an empty list. A row with NULL in one of the three columns drops out,
        // as string_agg skips NULL.
        return Valor(QStringLiteral("SELECT string_agg(tipo || '/' || tipo_divergencia || '/' || situacao, ' ' ORDER "
                                    "BY id_nota_entrada_divergencia) FROM korva_mat.nota_entrada_divergencia WHERE "
                                    "sequencial_nota_entrada = %1")
                         .arg(nota))
            .split(u' ', Qt::SkipEmptyParts);
    }
};

}  // namespace teste_nota_entrada
