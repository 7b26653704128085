/*
 * Gives the tests of the item rules a known set of tax and category rows, and an item row to work
 * on in memory. SetUp prepares the database through the base fixture and then replaces the
 * reference rows. A test next calls Linha to build its row; Num and Campo read from that row and
 * fonte_ offers it to the code under test, so none of them is of use before Linha has run.
 */
#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "tests/foundation/BancoDeTeste.h"

#include <QStringList>

#include <memory>

// A decimal from its point text ("1073.17").
inline platform::Decimal D(const char* texto)
{
    // Parsing text keeps the exact decimal digits; a double literal such as 1073.17 would already
    // be rounded in binary.
    return platform::Decimal::Parse(QString::fromLatin1(texto));
}

// The reference rows of the item rules (tax situations, natures, credit
// links, categories) and an item row held in a cached query, as the detail
// holds it, in edit.
class ItemFixture : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        // The tax tables and the natures are emptied, links before the rows they name, so the
        // fixed codes below cannot collide. From the categories only 901 to 903 are removed.
        // Nature 1102 has credit links and 2102 has none, which gives tests both situations.
        Sql(QStringLiteral(R"SQL(
DELETE FROM korva_fis.situacao_tributaria;
DELETE FROM korva_fis.situacao_tributaria_ipi;
DELETE FROM korva_fis.situacao_tributaria_pis_cofins;
DELETE FROM korva_fis.tipo_credito_cfop;
DELETE FROM korva_fis.base_credito_cfop;
DELETE FROM korva_fis.tipo_credito_pis_cofins;
DELETE FROM korva_fis.base_credito_pis_cofins;
DELETE FROM korva_mat.natureza_operacao;
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, diferimento,
    substituicao_tributaria, codigo_tipo_reducao) VALUES
    ('000', 1, 0, 0, 0), ('020', 1, 0, 0, 1), ('051', 1, 1, 0, 0), ('040', 2, 0, 0, 0), ('090', 3, 0, 0, 0),
    ('060', 3, 0, 1, 0);
INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, codigo_tipo_tributacao,
    tributado_aliquota_zero) VALUES ('00', 'E', 1, 0), ('03', 'E', 2, 0), ('50', 'S', 1, 0);
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, codigo_tipo_tributacao,
    tributado_aliquota_zero, permite_pessoa_fisica) VALUES
    ('50', 'E', 1, 0, 1), ('70', 'E', 2, 0, NULL), ('73', 'E', 1, 1, 0), ('98', 'E', 9, 0, 1), ('01', 'S', 1, 0, 1),
    ('60', 'E', 3, 0, 0);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
    (1102, 'Compra para comercialização', 'E', 'DE'), (2102, 'Compra de outro estado', 'E', 'FE'),
    (5102, 'Venda', 'S', 'DE');
INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES
    (1, 'Alíquota básica'), (2, 'Alíquotas diferenciadas');
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1102, 1);
INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Aquisição de bens para revenda');
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1102, 1);
DELETE FROM korva_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada IN (901, 902, 903);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ressarcimento_st,
    nota_transferencia_icms, possui_regime_especial, importacao, nota_complemento) VALUES
    (901, 'Compra', 0, 0, 0, 0, 0), (902, 'Ressarcimento ST', 1, 0, 0, 0, 0), (903, 'Importação', 0, 0, 0, 1, 0)
)SQL"));
    }

    // Statements one per line end with a semicolon.
    void Sql(const QString& texto)
    {
        // Only a semicolon at the end of a line separates statements, so one inside a line stays
        // in its statement. The last statement needs none, and blank pieces are skipped.
        for (const QString& comando : texto.split(QStringLiteral(";\n")))
            if (!comando.trimmed().isEmpty())
                Executa(comando);
    }

    // A cached row of the given columns ("10.00::numeric(7,2) icms, ..."), in edit.
    platform::db::Query& Linha(const QString& colunas)
    {
        // A second call destroys the earlier query, so references and field pointers taken from it
        // must not be used afterwards.
        linha_ = std::make_unique<platform::db::Query>(&banco_);
        // Only SELECT is put in front, so the text may go on with FROM and WHERE to load a stored
        // row.
        linha_->SQL().SetText(QStringLiteral("SELECT ") + colunas);
        linha_->SetCachedUpdates(true);
        linha_->Open();
        linha_->Edit();
        fonte_.SetDataSet(linha_.get());
        return *linha_;
    }

    double Num(const char* campo) { return linha_->FieldByName(QLatin1String(campo))->AsFloat(); }
    platform::db::Field* Campo(const char* campo) { return linha_->FieldByName(QLatin1String(campo)); }

    std::unique_ptr<platform::db::Query> linha_;
    // Declared after linha_, so at the end of the test it is destroyed before the query it points
    // to.
    platform::db::DataSource fonte_;
};
