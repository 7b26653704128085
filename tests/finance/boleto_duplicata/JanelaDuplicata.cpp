/*
 * Builds the window object that the duplicate printers work on. The constructor ties four queries
 * to one connection, starts `sqlDuplicata` with the selection that reaches titles through their
 * invoices, and gives the counting and alternative queries their texts. The two selections return
 * the same sixteen columns in the same order, so the alternative can replace the base text without
 * changing what the printing code reads. The public members let a test see afterwards what the
 * print left in them.
 */
#include "tests/finance/boleto_duplicata/JanelaDuplicata.h"

namespace korva::test {

namespace {

// What the host selects for its duplicates: the invoices' titles, ending in an
// open WHERE clause.
const QString kSqlBase = QStringLiteral(
    "SELECT tit.sequencial_titulo_receber, tit.data_emissao, tit.numero_titulo, tit.data_vencimento,\n"
    "       tit.desconto, tit.valor, tit.data_desconto, nf.sequencial_nota_saida, nf.nota_saida,\n"
    "       cli.razao_social, cli.endereco, cli.cep, cli.cgc, cli.inscricao_estadual, cid.descricao, cid.uf\n"
    "  FROM korva_mat.nota_saida nf\n"
    "  JOIN korva_fin.relacionamento_titulo_receber rel ON rel.sequencial_nota_saida = nf.sequencial_nota_saida\n"
    "  JOIN korva_fin.titulo_receber tit ON tit.sequencial_titulo_receber = rel.sequencial_titulo_receber\n"
    "  JOIN korva_fin.cliente cli ON cli.codigo_cliente = nf.codigo_cliente\n"
    "  LEFT JOIN korva_fin.cep cep ON cep.cep = cli.cep\n"
    "  LEFT JOIN korva_fin.cidade cid ON cid.id_cidade = cep.codigo_cidade\n"
    " WHERE 1 = 1\n");

// One duplicate per invoice of a load: the invoice number with "-1" and its total.
const QString kSqlRomaneio = QStringLiteral(
    "SELECT NULL::numeric sequencial_titulo_receber, nf.data_saida data_emissao,\n"
    "       nf.nota_saida || '-1' numero_titulo, nf.data_saida data_vencimento, 0 desconto,\n"
    "       nf.valor_total valor, NULL::timestamp data_desconto, nf.sequencial_nota_saida, nf.nota_saida,\n"
    "       cli.razao_social, cli.endereco, cli.cep, cli.cgc, cli.inscricao_estadual, cid.descricao, cid.uf\n"
    "  FROM korva_mat.nota_saida nf\n"
    "  JOIN korva_fin.cliente cli ON cli.codigo_cliente = nf.codigo_cliente\n"
    "  LEFT JOIN korva_fin.cep cep ON cep.cep = cli.cep\n"
    "  LEFT JOIN korva_fin.cidade cid ON cid.id_cidade = cep.codigo_cidade\n"
    " WHERE nf.sequencial_romaneio IS NOT NULL\n");

}  // namespace

// `duplicatas` and `observacao` get the connection but no SQL here. The printer is kept as a
// reference, so it must outlive this object.
JanelaDuplicata::JanelaDuplicata(platform::db::Database& banco, platform::dotmatrix::TRDprint& impressora)
    : duplicatas(&banco), sqlDuplicata(kSqlBase), quantidadeRomaneio(&banco), duplicataRomaneio(&banco),
      observacao(&banco), impressora_(impressora)
{
    // The invoice dataset has this one column and starts without a row; a test that needs a load
    // calls SelecionaRomaneio.
    notaSaida.AddField(QStringLiteral("SEQUENCIAL_ROMANEIO"), platform::db::FieldType::LargeInt);
    notaSaida.CreateDataSet();
    // count(*) returns one row even for an unknown load, with quantity 0.
    quantidadeRomaneio.SQL().Add(QStringLiteral(
        "SELECT count(*) quantidade FROM korva_mat.nota_saida WHERE sequencial_romaneio = :SEQUENCIAL_ROMANEIO"));
    duplicataRomaneio.SQL().SetText(kSqlRomaneio);
}

void JanelaDuplicata::SelecionaRomaneio(qint64 romaneio)
{
    // A second call would append another row, not change the first.
    notaSaida.Append();
    notaSaida.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(romaneio);
    notaSaida.Post();
}

}  // namespace korva::test
