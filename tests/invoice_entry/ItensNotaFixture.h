/*
 * Loads the tax situations, operation natures, materials, unit conversion and warehouses that
 * invoice items refer to, and offers helpers to store items and read them back. SetUp lets the
 * base fixture attach the library and load its own rows, then adds kDadosItens. GravaItem commits
 * an item under an invoice key, ColunaItens returns one column of the invoice's items as a list,
 * and Cabecalho opens the header row for rules that edit it in memory.
 */
#pragma once

#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "platform/core/Decimal.h"

#include <QStringList>

namespace teste_nota_entrada {

// Tax situations, natures, materials and warehouses the items use.
inline const char* const kDadosItens = R"SQL(
TRUNCATE korva_mat.tributacao_entrada, korva_mat.objeto_custo_item_entrada, korva_mat.material,
         korva_mat.conversao_unidade_material, korva_fis.situacao_tributaria, korva_fis.situacao_tributaria_ipi,
         korva_fis.situacao_tributaria_pis_cofins, korva_mat.natureza_operacao, korva_mat.almoxarifado, korva_mat.estoque,
         korva_mat.observacao_imposto, korva_mat.item_entrada_adicao, korva_mat.item_entrada_bem,
         korva_fis.localizacao_bem, korva_mat.lote_validade, korva_mat.conta_corrente_estoque_ajuste,
         korva_ven.produto, korva_ven.embalagem, korva_ven.composicao;
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, diferimento, codigo_tipo_tributacao,
                                           substituicao_tributaria, codigo_tipo_reducao) VALUES
    ('000', 0, 1, 0, 0), ('040', 0, 2, 0, 0), ('090', 0, 3, 0, 0), ('010', 0, 1, 1, 0), ('020', 0, 1, 0, 1);
INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao,
                                               tributado_aliquota_zero) VALUES
    ('000', 1, 'E', 0), ('003', 3, 'E', 0), ('050', 1, 'S', 0);
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_tipo_tributacao, operacao,
                                                      tributado_aliquota_zero, permite_pessoa_fisica) VALUES
    ('50', 1, 'E', 0, 1), ('70', 3, 'E', 0, 1);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
    (1101, 'Compra para industrialização', 'E', 'DE'),
    (2101, 'Compra para industrialização fora do estado', 'E', 'FE'),
    (3101, 'Compra para industrialização do exterior', 'E', 'EI'),
    (5101, 'Venda de produção', 'S', 'DE');
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade) VALUES
    (9, 'Sal grosso', 'KG', 'N'), (10, 'Embalagem plástica', 'UN', 'N');
INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator) VALUES
    (9, 'SC', 25);
-- New items never take the keys the tests give their stored items.
SELECT setval('korva_mat.sq_item_entrada', greatest(1000, nextval('korva_mat.sq_item_entrada')));
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES
    (1, 'Central', 1), (2, 'Oriental', 2);
INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES
    (9, 1, 1), (9, 2, 1), (10, 1, 0);
)SQL";

class ItensNotaFixture : public NotaEntradaFixture {
protected:
    void SetUp() override
    {
        NotaEntradaFixture::SetUp();
        // The script holds accented names in UTF-8, hence fromUtf8. Its setval takes the item
        // sequence to at least 1000 and never backwards: with a step of 1, a sequence at 12 gives
        // 1001 next and one at 1500 gives 1502, which leaves the keys up to 1000 to the tests.
        Executa(QString::fromUtf8(kDadosItens));
    }

    // An item with goods value and total `valor`, ICMS CST 000 at 12 % and
    // CFOP 1101, in warehouse 1; `extras` sets more columns ("col = val, …").
    void GravaItem(qint64 nota, qint64 item, const char* valor, const QString& extras = {})
    {
        // The amount is used three times with a quantity of 1, so goods value, total and unit
        // price agree: "150" stores 150 in each. The item key is %1 and the invoice %2, the
        // reverse of the parameter order.
        Executa(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, "
                               "codigo_material, codigo_almoxarifado, codigo_natureza_operacao, "
                               "codigo_situacao_tributaria, icms, valor_mercadoria, valor_total, quantidade_und, "
                               "valor_unitario_item, tributacao_alterada_manual) VALUES (%1, %2, 9, 1, 1101, '000', 12, %3, %3, 1, %3, 0)")
                    .arg(item)
                    .arg(nota)
                    .arg(QLatin1String(valor)));
        // Being a second statement, it can overwrite a column the insert has just filled, such as
        // icms. The item key is put in after extras, so extras must not contain a percent sign
        // followed by a digit.
        if (!extras.isEmpty())
            Executa(QStringLiteral("UPDATE korva_mat.item_entrada SET %1 WHERE sequencial_item_entrada = %2")
                        .arg(extras)
                        .arg(item));
    }

    // One column of every item of the invoice, in key order.
    QStringList ColunaItens(qint64 nota, const char* coluna)
    {
        // NULL is turned into the word null because string_agg would skip it: two items with 10
        // and NULL give "10" and "null", not a single entry.
        const auto r = korva::test::QueryValue(
            QStringLiteral("SELECT string_agg(coalesce(%1::text, 'null'), ' ' ORDER BY sequencial_item_entrada) "
                           "FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = %2")
                .arg(QLatin1String(coluna))
                .arg(nota)
                .toStdString());
        // Positions match the items only for values that are neither empty nor contain a space: an
        // empty text is dropped and "a b" becomes two entries.
        return QString::fromStdString(r).split(u' ', Qt::SkipEmptyParts);
    }

    // The header as the detail edits it: cached, so nothing is written.
    std::unique_ptr<platform::db::Query> Cabecalho(qint64 nota)
    {
        auto q = std::make_unique<platform::db::Query>(&Data_Base());
        q->SQL().SetText(QStringLiteral("SELECT * FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = :chave"));
        q->ParamByName(QStringLiteral("chave"))->SetAsInteger(nota);
        q->SetCachedUpdates(true);
        q->Open();
        // The query works through Data_Base(), so the caller must release it before TearDown ends
        // the library and closes the connection. A local variable in the test body does so.
        return q;
    }
};

// Takes the amount as text, so a value such as 0.1 is not rounded through a double on its way in.
inline platform::Decimal Dec(const char* texto) { return platform::Decimal::Parse(QString::fromLatin1(texto)); }

}  // namespace teste_nota_entrada
