/*
 * Builds the SQL texts behind boleto and duplicata printing and reads the settings that go with
 * them. One long title query is the base: the loose-invoice text is that query with pieces
 * swapped, and the designed text wraps it with one more column. Two further functions take such a
 * text, leave one of its marked filter blocks active and append the ORDER BY. The texts are
 * returned, not run here, so whoever runs them binds :OPCAO_VALOR and :DATA_BASE and has the
 * chosen keys in korva.clausula_in beforehand. The reading functions do run their queries, on the
 * shared database, and hand back plain structs.
 */
#include "src/printing/ConsultasBoleto.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasQuery.h"

namespace korva::impressao {

namespace {

// The title query, one row per open title of the chosen lists. The account
// rule: columns of the title's account when it has one, else of the bank's
// default account (ac); of the correspondent account when the title has one,
// else by the account rule (co). Under calculation method "METODO_C" a title
// stores its fine as an amount (the title's value rule), so the boleto takes
// it as it stands; otherwise the fine is a rate of the title's value.
const char* const kSqlLaser = R"SQL(/*PRG# 9070*/
SELECT t.*
  FROM (SELECT DISTINCT
               tr.sequencial_titulo_receber, tr.data_emissao, tr.numero_titulo_banco, tr.desconto, tr.data_desconto,
               tr.mora_diaria, tr.seq_conta_correspondente, tr.banco_correspondente, tr.supplier_codigo_autorizacao,
               CASE b.numero_documento_boleto WHEN 'P' THEN nf.numero_pedido::varchar
                                              WHEN 'N' THEN nf.nota_saida::varchar
                                              ELSE tr.numero_titulo END AS numero_titulo,
               CASE b.numero_documento_boleto WHEN 'P' THEN rel.numero_pedido::varchar
                                              WHEN 'N' THEN rel.nota_saida::varchar
                                              ELSE tr.numero_titulo END AS numero_documento,
               CASE WHEN CAST(:OPCAO_VALOR AS integer) = 2 THEN CAST(:DATA_BASE AS timestamp) ELSE venc.data END AS data_vencimento,
               to_char(venc.data, 'DDMMYY') AS data_vencimento_hsbc,
               val.valor,
               CASE WHEN (SELECT upper(k.calculo_multa) FROM korva.config_korva k LIMIT 1) = 'METODO_C'
                    THEN coalesce(tr.multa, 0)
                    ELSE round(coalesce(tr.valor, 0) * coalesce(tr.multa, 0) / 100, 2) END AS valor_multa,
               round(val.valor * coalesce(tr.desconto, 0) / 100, 2) AS valor_desconto,
               CASE WHEN ctr.dias_protesto > 0 THEN to_char(venc.data + make_interval(days => ctr.dias_protesto::integer), 'DD/MM/YYYY') END AS data_protesto,
               to_char(venc.data, 'DDD') || right(to_char(venc.data, 'YYYY'), 1) AS vencimento_juliano,
               pkg_remessa.formata_codigo_cedente(tr.codigo_banco, ced.codigo || coalesce(ced.digito, '')) AS codigo_cedente_formatado,
               tr.codigo_empresa_local AS empresa_local,
               emp.codigo_empresa, emp.cgc AS cnpj, emp.razao_social AS nome_empresa, emp.email_financeiro,
               cli.razao_social, cli.razao_social AS nome_cliente, cli.tipo_pessoa AS tipo_inscricao, cli.codigo_cliente,
               translate(cli.cgc, './-', '') AS cnpj_cliente,
               trim(endc.endereco) AS endereco, endc.bairro, korva.so_numero(endc.cep) AS cep,
               cid.descricao AS cidade, cid.uf,
               trim(endc.endereco) || ' - ' || coalesce(endc.bairro, '') AS endereco_bairro_cliente,
               'CEP: ' || coalesce(cli.cep_cobranca, '') || ' - ' || coalesce(cidc.descricao, '') AS cep_cidade_cliente,
               nf.codigo_representante, cli.codigo_cliente || '/' || coalesce(nf.codigo_representante::varchar, '') AS codigo_cliente_representante,
               nf.nota_saida, nf.sequencial_nota_saida,
               coalesce(nullif(trim(coalesce(emp_ct.cep, '')), '') || ' ' || coalesce(emp_ct.cidade, '') || ' - ' || coalesce(emp_ct.uf, ''),
                        coalesce(emp.cep, '') || ' ' || coalesce(emp.cidade, '') || ' - ' || coalesce(emp.uf, '')) AS complemento_cedente,
               tr.codigo_banco, b.numero_documento_boleto,
               CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN bcor.local_pagamento ELSE b.local_pagamento END AS local_pagamento,
               e.codigo_carteira AS carteira, ctr.carteira_impressao, ctr.especie_boleto,
               coalesce(ctr.tipo_cobranca, 0) AS tipo_cobranca_carteira, ctr.dias_protesto,
               e.valor_minimo AS valor_minimo_boleto, e.taxa_adicional, e.multa, e.percentual_mora_diaria,
               e.impressao_vencimento_fat, e.id_especie_cobranca,
               coalesce(e.nao_emite_boleto_faturamento, 0) AS nao_emite_boleto_faturamento,
               coalesce(e.tipo_identificador_boleto, 4) AS tipo_identificador_boleto,
               coalesce(e.cobranca_registrada, 1) AS cobranca_registrada,
               CASE WHEN cli.utiliza_mora_diaria = 1 THEN cli.percentual_mora_diaria ELSE e.percentual_mora_diaria END / 100 AS mora,
               ' ' AS instrucao, ' ' AS observacao_especie,
               ac.nome AS nome_cedente, ac.nome_beneficiario,
               ac.imprime_endereco_cedente,
               CASE WHEN ac.imprime_endereco_cedente = 1
                    THEN ac.endereco || ',' || coalesce(ac.numero, '') || ' - ' || coalesce(ac.bairro, '') || ' - '
                         || coalesce(ac.cidade, '') || ' - ' || coalesce(ac.uf, '') || ' - CEP: ' || coalesce(ac.cep, '')
                    ELSE coalesce(emp_ct.endereco || ', ' || coalesce(emp_ct.numero, '') || ' ' || coalesce(emp_ct.bairro, ''),
                                  emp.endereco || ', ' || coalesce(emp.numero, '') || ' ' || coalesce(emp.bairro, '')) END AS endereco_cedente,
               co.imprime_sacador_avalista, co.sacador_avalista,
               coalesce(co.cpf_cnpj_avalista, emp.cgc) AS sacador_avalista_cnpj,
               ac.uso_banco_cobranca, ac.imprime_digito_verificador, ac.nosso_numero_regra_padrao, ac.aceite_cobranca,
               ac.codigo_empresa_banco, ac.identificacao_empresa_cobranca, ac.linha_digitavel_recib_pagador,
               ac.utiliza_cobrebemx, ac.nosso_numero_ini, ac.nosso_numero_fim, ac.prefixo_boleto,
               ac.quantidade_resta_msg, ac.flag_mensagem,
               coalesce(ac.cip, '000') AS cip,
               CASE WHEN tr.seq_conta_correspondente IS NULL THEN coalesce(ac.boleto_responsabilidade, 'B')
                    ELSE ctc.boleto_responsabilidade END AS boleto_responsabilidade,
               ced.codigo AS codigo_cedente, ced.digito AS digito_cedente,
               ac.sequencial_conta_corrente AS seq_conta_corrente_default, ac.numero_conta AS conta_corrente_default,
               ac.digito_conta AS digito_conta_corrente_default, ac.id_tipo_conta AS tipo_conta,
               ct.codigo_convenio_pagamento, ct.codigo_operacao AS operacao_daycoval,
               coalesce(ct.codigo_cedente, cc.codigo_cedente) AS codigo_cedente_daycoval,
               coalesce(ct.digito_cedente, cc.digito_cedente) AS digito_cedente_daycoval,
               coalesce(cc.tipo_impressao_plugboleto, 0) AS tipo_impressao_plugboleto,
               ic.complemento,
               coalesce((SELECT sum(CASE WHEN icb.tipo_modificacao = 'S' THEN -1 ELSE 1 END
                                    * coalesce(CAST(nullif(replace(korva.retira_espacos(it.complemento), ',', '.'), '') AS numeric), 0))
                           FROM korva_fin.instrucao_titulo it
                           JOIN korva_fin.instrucao_cobranca icb ON icb.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
                          WHERE it.sequencial_titulo_receber = tr.sequencial_titulo_receber
                            AND icb.campo_modificacao = 'A' AND icb.tipo_complemento = 'N'
                            AND NOT EXISTS (SELECT 1 FROM korva_fin.instrucao_banco ib
                                             WHERE ib.codigo_banco = tr.codigo_banco
                                               AND ib.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
                                               AND ib.nao_enviar = 1)), 0) AS desconto_abatimento,
               CASE WHEN tr.codigo_banco = 756 THEN '001' ELSE korva_fin.parcela(tr.sequencial_titulo_receber) END AS parcela,
               coalesce(tr.situacao_aprovacao, 'A') AS situacao_aprovacao
          -- The chosen titles first, planned on their own: the lists are short, the table is not.
          FROM (SELECT x.*
                  FROM korva_fin.titulo_receber x
                 WHERE x.data_baixa IS NULL
                   /*CRITERIO-00(I)*/ AND x.sequencial_titulo_receber IN (SELECT numero FROM korva.clausula_in WHERE chave = 10) /*CRITERIO-00(F)*/
                   /*CRITERIO-01(I)*/ AND x.sequencial_titulo_receber IN (
                       SELECT r.sequencial_titulo_receber
                         FROM korva_fin.relacionamento_titulo_receber r
                        WHERE r.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9)
                       UNION ALL
                       SELECT r.sequencial_titulo_receber
                         FROM korva_fin.relacionamento_titulo_receber r
                         JOIN korva_mat.nota_saida n ON n.sequencial_pedido = r.sequencial_pedido
                        WHERE r.sequencial_nota_saida IS NULL
                          AND n.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9)) /*CRITERIO-01(F)*/
                OFFSET 0) tr
          JOIN korva_fin.cliente cli ON cli.codigo_cliente = tr.codigo_cliente
          JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = tr.id_especie_cobranca AND e.tipo = 'CO'
          JOIN korva_fis.empresa emp ON emp.codigo_empresa = tr.codigo_empresa
          LEFT JOIN korva_fin.instrucao_cliente ic ON ic.codigo_cliente = tr.codigo_cliente
          LEFT JOIN korva_fin.banco b ON b.codigo_banco = tr.codigo_banco
          LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = b.sequencial_conta_corrente
          LEFT JOIN korva_fin.conta_corrente ct ON ct.sequencial_conta_corrente = tr.sequencial_conta_corrente
          LEFT JOIN korva_fin.conta_corrente ctc ON ctc.sequencial_conta_corrente = tr.seq_conta_correspondente
          LEFT JOIN korva_fin.conta_corrente ac
                 ON ac.sequencial_conta_corrente = coalesce(tr.sequencial_conta_corrente, b.sequencial_conta_corrente)
          LEFT JOIN korva_fin.conta_corrente co
                 ON co.sequencial_conta_corrente = coalesce(tr.seq_conta_correspondente, tr.sequencial_conta_corrente,
                                                            b.sequencial_conta_corrente)
          LEFT JOIN korva_fin.agencia actc ON actc.sequencial_agencia = ctc.sequencial_agencia
          LEFT JOIN korva_fin.banco bcor ON bcor.codigo_banco = actc.codigo_banco
          LEFT JOIN korva_fis.empresa emp_ct ON emp_ct.codigo_empresa = ct.codigo_empresa
          LEFT JOIN korva_fin.carteira ctr ON ctr.codigo_carteira = e.codigo_carteira
          LEFT JOIN korva_fin.cep cepc ON cepc.cep = cli.cep_cobranca
          LEFT JOIN korva_fin.cidade cidc ON cidc.id_cidade = cepc.codigo_cidade
          LEFT JOIN LATERAL (SELECT r.sequencial_titulo_receber, n.nota_saida, n.sequencial_nota_saida, p.numero_pedido,
                            p.codigo_representante
                       FROM korva_fin.relacionamento_titulo_receber r
                       JOIN korva_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida
                       LEFT JOIN korva_ven.pedido p ON p.sequencial_pedido = coalesce(r.sequencial_pedido, n.sequencial_pedido)
                      WHERE r.sequencial_titulo_receber = tr.sequencial_titulo_receber
                        /*CRITERIO-01(I)*/ AND n.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9) /*CRITERIO-01(F)*/
                     UNION ALL
                     -- A title of an order: the order's invoice.
                     SELECT r.sequencial_titulo_receber, n.nota_saida, n.sequencial_nota_saida, p.numero_pedido,
                            p.codigo_representante
                       FROM korva_fin.relacionamento_titulo_receber r
                       JOIN korva_mat.nota_saida n ON n.sequencial_pedido = r.sequencial_pedido
                       LEFT JOIN korva_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
                      WHERE r.sequencial_titulo_receber = tr.sequencial_titulo_receber AND r.sequencial_nota_saida IS NULL
                        /*CRITERIO-01(I)*/ AND n.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9) /*CRITERIO-01(F)*/
                    ) nf ON true
          CROSS JOIN LATERAL (SELECT CASE WHEN e.impressao_vencimento_fat = 'O' THEN tr.data_vencimento_original
                                          ELSE tr.data_vencimento END AS data) venc
          CROSS JOIN LATERAL (SELECT coalesce(CASE CAST(:OPCAO_VALOR AS integer)
                                                   WHEN 0 THEN tr.valor
                                                   -- The open value of today, or of the base date for a title in another index.
                                                   WHEN 1 THEN pkg_titulo_receber.valor_aberto(
                                                                   tr.sequencial_titulo_receber,
                                                                   CASE WHEN coalesce(tr.codigo_indice, 1) = 1 THEN CAST(korva.agora() AS date)
                                                                        ELSE CAST(:DATA_BASE AS date) END)
                                                   WHEN 2 THEN pkg_titulo_receber.valor_atualizado(tr.sequencial_titulo_receber,
                                                                                                   CAST(:DATA_BASE AS timestamp))
                                              END, 0) AS valor) val
          CROSS JOIN LATERAL (SELECT CASE WHEN b.tipo_numeracao_boleto = 'B' THEN b.codigo_empresa_banco ELSE ac.codigo_cedente END AS codigo,
                                     CASE WHEN b.tipo_numeracao_boleto = 'B' THEN b.digito_empresa_banco ELSE ac.digito_cedente END AS digito) ced
          CROSS JOIN LATERAL (SELECT CASE WHEN trim(coalesce(cli.endereco_cobranca, '') || coalesce(cli.numero_cobranca, '')) <> ''
                                          THEN cli.endereco_cobranca || ' ' || coalesce(cli.numero_cobranca, '')
                                          ELSE coalesce(cli.endereco, '') || ' ' || coalesce(cli.numero, '') END AS endereco,
                                     CASE WHEN trim(coalesce(cli.endereco_cobranca, '') || coalesce(cli.numero_cobranca, '')) <> ''
                                          THEN cli.bairro_cobranca ELSE cli.bairro END AS bairro,
                                     CASE WHEN trim(coalesce(cli.endereco_cobranca, '') || coalesce(cli.numero_cobranca, '')) <> ''
                                          THEN cli.cep_cobranca ELSE cli.cep END AS cep) endc
          LEFT JOIN korva_fin.cep cepe ON cepe.cep = endc.cep
          LEFT JOIN korva_fin.cidade cid ON cid.id_cidade = cepe.codigo_cidade
          LEFT JOIN LATERAL (SELECT n1.nota_saida, p1.numero_pedido
                               FROM korva_fin.relacionamento_titulo_receber r1
                               LEFT JOIN korva_mat.nota_saida n1 ON n1.sequencial_nota_saida = r1.sequencial_nota_saida
                               LEFT JOIN korva_ven.pedido p1 ON p1.sequencial_pedido = r1.sequencial_pedido
                              WHERE r1.sequencial_titulo_receber = tr.sequencial_titulo_receber
                              ORDER BY r1.id_relacionamento_titulo_receber
                              LIMIT 1) rel ON true
         WHERE tr.data_baixa IS NULL
           /*CRITERIO-00(I)*/ AND tr.sequencial_titulo_receber IN (SELECT numero FROM korva.clausula_in WHERE chave = 10) /*CRITERIO-00(F)*/
           /*CRITERIO-01(I)*/ AND nf.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9) /*CRITERIO-01(F)*/
       ) t)SQL";

}  // namespace

// The text comes with both CRITERIO blocks live, so as it stands a title must match the title list
// and the invoice list; SqlDaOrigem or SqlImpressaoLaser narrows that to one. :OPCAO_VALOR picks
// the amount: 0 the title's value, 1 its open value, 2 the value updated to :DATA_BASE, which then
// also becomes the due date; another number gives 0. The fine is worked out on the title's own
// value whatever the option: 200.00 with multa 2 gives 4.00, or 2.00 under 'METODO_C'.
QString SqlBoletoLaser() { return QString::fromUtf8(kSqlLaser); }

// Takes a fresh copy of the laser text and rewrites it piece by piece, so a change to the base
// query reaches this one too unless it touches a swapped piece. Each swap sees the text as the
// earlier swaps left it. The result keeps both CRITERIO blocks and the outer alias t, which
// SqlDaOrigem relies on.
QString SqlBoletoAvulso()
{
    // The loose-invoice text: titles only through their invoices (inner), the
    // order through the invoice, the bank inner, the client's CNPJ as stored,
    // the billing address when its column is set, the title's representative,
    // the title company's address, every rebate instruction, PARCELA always
    // from the title, the Daycoval columns from the account's collection
    // parameters, and no TIPO_IMPRESSAO_PLUGBOLETO.
    QString sql = SqlBoletoLaser();
    // Every piece must be found: a text drifting from the designed one fails loudly.
    auto troca = [&sql](const char* de, const char* para) {
        // The piece is matched character by character, indentation and line breaks included.
        // Reindenting the base query, or only changing the case of a keyword in it, is enough to
        // make a swap fail.
        const QString d = QString::fromUtf8(de);
        // QString::replace does nothing when it finds no match, so without this test the
        // loose-invoice query would quietly keep the laser rule. The message carries the first 60
        // characters of the piece, enough to tell which swap failed.
        if (!sql.contains(d))
            throw platform::Exception(QStringLiteral("Texto do boleto avulso não encontrado: %1").arg(d.left(60)));
        // All occurrences are replaced, not just the first. A piece must therefore be long enough
        // to match only the places meant to change.
        sql.replace(d, QString::fromUtf8(para));
    };
    // As an inner join it drops a title that has no invoice, which the laser text keeps with null
    // invoice columns when chosen by the title list. The piece runs on into the SELECT list so
    // that it can't match the other lateral join, the one that gives rel, which starts with
    // n1.nota_saida and has to stay a left join.
    troca("          LEFT JOIN LATERAL (SELECT r.sequencial_titulo_receber", "          JOIN LATERAL (SELECT r.sequencial_titulo_receber");
    // In the laser text the order named by the title's link comes first and the invoice's order
    // steps in only when that is null. Here the invoice's order is the only source, so it gives
    // the number printed as numero_titulo when the bank's numero_documento_boleto is 'P'.
    troca("LEFT JOIN korva_ven.pedido p ON p.sequencial_pedido = coalesce(r.sequencial_pedido, n.sequencial_pedido)",
          "LEFT JOIN korva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido");
    // Removes the half that reaches invoices through the order. The inner selection of tr still
    // picks titles linked only to an order, but with this half gone they find no nf row and fall
    // out at the inner join. The piece starts at the line break before UNION ALL, so the bracket
    // that closes the lateral query stays in place.
    troca(R"(
                     UNION ALL
                     -- A title of an order: the order's invoice.
                     SELECT r.sequencial_titulo_receber, n.nota_saida, n.sequencial_nota_saida, p.numero_pedido,
                            p.codigo_representante
                       FROM korva_fin.relacionamento_titulo_receber r
                       JOIN korva_mat.nota_saida n ON n.sequencial_pedido = r.sequencial_pedido
                       LEFT JOIN korva_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
                      WHERE r.sequencial_titulo_receber = tr.sequencial_titulo_receber AND r.sequencial_nota_saida IS NULL
                        /*CRITERIO-01(I)*/ AND n.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9) /*CRITERIO-01(F)*/)",
          "");
    // A title whose bank code is null or has no bank row is left out. The piece ends in "b ON" so
    // that the join of bcor stays a left join: bcor is found through the correspondent account,
    // and most of its columns' users must survive a title that has none.
    troca("LEFT JOIN korva_fin.banco b ON", "JOIN korva_fin.banco b ON");
    // The laser text strips dots, slashes and dashes from the document; here they stay as the
    // client's row holds them, so a reader that needs digits only must strip them itself.
    troca("translate(cli.cgc, './-', '') AS cnpj_cliente", "cli.cgc AS cnpj_cliente");
    // This one call changes three CASE tests: street, district and postal code. They have to stay
    // alike, or a boleto could mix the billing street with the postal code of the main address.
    // The test looks only for null: an empty billing address counts as set, and a billing number
    // alone no longer selects the billing address.
    troca("WHEN trim(coalesce(cli.endereco_cobranca, '') || coalesce(cli.numero_cobranca, '')) <> ''",
              "WHEN cli.endereco_cobranca IS NOT NULL");
    // The representative now comes from the title, so it no longer depends on an order being
    // found. Client 123 with representative 45 gives '123/45'; with no representative the coalesce
    // keeps the client's part and gives '123/', where a bare null would blank the whole column.
    troca("nf.codigo_representante, cli.codigo_cliente || '/' || coalesce(nf.codigo_representante::varchar, '') AS codigo_cliente_representante",
          "tr.codigo_representante, cli.codigo_cliente || '/' || coalesce(tr.codigo_representante::varchar, '') AS codigo_cliente_representante");
    // Only the ELSE branch changes: an account with imprime_endereco_cedente = 1 still prints its
    // own address. In the branch changed here, emp.endereco is joined without a coalesce, so a
    // company with a null street gets a null column, while a null number or district just leaves a
    // gap.
    troca(R"(ELSE coalesce(emp_ct.endereco || ', ' || coalesce(emp_ct.numero, '') || ' ' || coalesce(emp_ct.bairro, ''),
                                  emp.endereco || ', ' || coalesce(emp.numero, '') || ' ' || coalesce(emp.bairro, '')) END)",
          R"(ELSE emp.endereco || ', ' || coalesce(emp.numero, '') || ' ' || coalesce(emp.bairro, '') END)");
    // Drops the test that leaves out instructions the bank marks with nao_enviar = 1. The
    // replacement puts back the bracket that closes the inner SELECT and the ", 0)" that ends its
    // coalesce, since the piece removed swallows both. The sum keeps its signs: an instruction of
    // 10,50 and one of type 'S' of 3,00 give 10.50 - 3.00 = 7.50, and no instruction gives 0.
    troca(R"(
                            AND NOT EXISTS (SELECT 1 FROM korva_fin.instrucao_banco ib
                                             WHERE ib.codigo_banco = tr.codigo_banco
                                               AND ib.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
                                               AND ib.nao_enviar = 1)), 0))",
          "), 0)");
    // Bank 756 loses its fixed '001' and gets the computed installment like the other banks. The
    // alias after END isn't part of the piece, so the column is still called parcela.
    troca("CASE WHEN tr.codigo_banco = 756 THEN '001' ELSE korva_fin.parcela(tr.sequencial_titulo_receber) END",
          "korva_fin.parcela(tr.sequencial_titulo_receber)");
    // These columns name the alias pcb, which exists only once the next swap has added its join;
    // the two swaps must stay or go together, or the database rejects the query. A reader shared
    // with the laser text can't count on TIPO_IMPRESSAO_PLUGBOLETO being among the columns here.
    troca(R"(ct.codigo_convenio_pagamento, ct.codigo_operacao AS operacao_daycoval,
               coalesce(ct.codigo_cedente, cc.codigo_cedente) AS codigo_cedente_daycoval,
               coalesce(ct.digito_cedente, cc.digito_cedente) AS digito_cedente_daycoval,
               coalesce(cc.tipo_impressao_plugboleto, 0) AS tipo_impressao_plugboleto,)",
          R"(ct.codigo_convenio_pagamento, pcb.codigo_operacao AS operacao_daycoval,
               pcb.codigo_cedente AS codigo_cedente_daycoval, pcb.digito_cedente AS digito_cedente_daycoval,)");
    // The join goes in just before the one for ctr, after tr and b are in scope, because its
    // condition uses both. It picks the account by the same rule as ac: the title's account, else
    // the bank's default. Being a left join, it keeps a title whose account has no collection
    // parameters, with the pcb columns null.
    troca("          LEFT JOIN korva_fin.carteira ctr ON",
          "          LEFT JOIN korva_fin.parametros_cobranca pcb\n"
          "                 ON pcb.sequencial_conta_corrente = coalesce(tr.sequencial_conta_corrente, b.sequencial_conta_corrente)\n"
          "          LEFT JOIN korva_fin.carteira ctr ON");
    return sql;
}

// Turns a full query text into the one to run for an origin. Only the exact text "A" means the
// invoice list; any other value, a lowercase "a" or an empty text included, means the title list.
// The text passed in must carry the block markers, end in the alias t and have no ORDER BY of its
// own.
QString SqlDaOrigem(const QString& sqlDesenhado, const QString& origem)
{
    const QStringList blocos{QString::fromLatin1(kBlocoTitulos), QString::fromLatin1(kBlocoNotas)};
    // Both blocks are switched off before one is switched on, so the outcome doesn't depend on
    // which were active in the text received. Leaving both active would demand that a title be in
    // both lists.
    QString sql = AtivaBlocoTexto(sqlDesenhado, blocos, false);
    const bool porNotas = origem == QLatin1String("A");
    sql = AtivaBlocoTexto(sql, {porNotas ? QString::fromLatin1(kBlocoNotas) : QString::fromLatin1(kBlocoTitulos)}, true);
    // The sort is appended after the outer alias, so it can name only columns that the query
    // returns. By invoice, the title number is the second key, which keeps the titles of one
    // invoice together and in a steady order from one run to the next.
    sql += porNotas ? QStringLiteral("\n ORDER BY t.nota_saida, t.sequencial_titulo_receber ")
                    : QStringLiteral("\n ORDER BY t.sequencial_titulo_receber ");
    return sql;
}

// The laser print works from invoices only, so there is no origin to choose and the invoice block
// is the one left active. The sort has the invoice number alone, which groups an invoice's titles
// but leaves their order within the group to the database. Like SqlDaOrigem, it needs a text that
// ends in the alias t.
QString SqlImpressaoLaser(const QString& sqlDesenhado)
{
    QString sql = AtivaBlocoTexto(sqlDesenhado, {QString::fromLatin1(kBlocoTitulos), QString::fromLatin1(kBlocoNotas)}, false);
    sql = AtivaBlocoTexto(sql, {QString::fromLatin1(kBlocoNotas)}, true);
    return sql + QStringLiteral("\n ORDER BY t.nota_saida ");
}

QString SqlDadosBoletoDesenhado()
{
    // The quotes around the new column keep its mixed case, which the database would otherwise
    // fold to lowercase. The outer query is again named t, so the filter and sort functions work
    // on this text as they do on the base one, with the block markers intact inside.
    return QStringLiteral("SELECT t.*, 'Brasil' AS \"SacadoEnderecoPais\"\n  FROM (") + SqlBoletoLaser()
           + QStringLiteral(") t");
}

// Fills only the financial fields of p and leaves the others alone, so it can run as one step of
// LeParametrosBoleto or by itself to move an already filled struct to another company.
void LeParametrosFinanceiro(ParametrosBoleto& p, const QVariant& codigoEmpresa)
{
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT imprime_comprovante_entrega, caminho_imagens_cobrebemx
  FROM korva_fin.parametros
 WHERE codigo_empresa = :CODIGO_EMPRESA)SQL"));
    // A null company finds no row, since in SQL a comparison with null is never true, and so ends
    // like a company without parameters.
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(codigoEmpresa);
    q.Open();
    // Tells a company with no parameter row from one whose row holds 0, which the number by itself
    // can't show.
    p.temParametrosFinanceiro = !q.IsEmpty();
    // The fields are cleared before the row is looked at. Without this, a struct used again for a
    // company with no row would keep the previous company's values.
    p.imprimeComprovanteEntrega = 0;
    p.imprimeComprovanteEntregaTexto.clear();
    p.caminhoImagensCobreBemX.clear();
    if (p.temParametrosFinanceiro) {
        // The number and the text come from the same column and are set together; changing how one
        // is read means looking at the other.
        p.imprimeComprovanteEntrega = q.FieldByName("IMPRIME_COMPROVANTE_ENTREGA")->AsInteger();
        p.imprimeComprovanteEntregaTexto = q.FieldByName("IMPRIME_COMPROVANTE_ENTREGA")->AsString();
        p.caminhoImagensCobreBemX = q.FieldByName("CAMINHO_IMAGENS_COBREBEMX")->AsString();
    }
}

// Gathers the settings in four reads. The sales and financial parameters go by codigoEmpresa,
// while the issuer's name and address go by empresaLocal, which may be another company. A read
// that finds no row leaves its fields as the new struct has them and doesn't stop the rest, so a
// missing setup shows up as default values, not as an error.
ParametrosBoleto LeParametrosBoleto(const QVariant& codigoEmpresa, const QVariant& empresaLocal)
{
    ParametrosBoleto p;
    platform::db::Query q(&korva::BancoCompartilhado());
    // The three calculation methods are system-wide, so there is no company filter. They are
    // passed on as stored; the title query, for its part, puts calculo_multa in upper case before
    // comparing it with 'METODO_C'.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT calculo_faturamento, calculo_mora, calculo_multa
  FROM korva.config_korva
 LIMIT 1)SQL"));
    q.Open();
    if (!q.IsEmpty()) {
        p.metodoFaturamento = q.FieldByName("CALCULO_FATURAMENTO")->AsString();
        p.calculoMora = q.FieldByName("CALCULO_MORA")->AsString();
        p.calculoMulta = q.FieldByName("CALCULO_MULTA")->AsString();
    }

    // The same query object serves three different texts here. It is closed before each new text,
    // so that no rows of the former one are still open when the text and its parameters change.
    q.Close();
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT valor_minimo_boleto, taxa_adicional, desconto_abatimento_boleto
  FROM korva_ven.parametros
 WHERE codigo_empresa = :CODIGO_EMPRESA)SQL"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(codigoEmpresa);
    q.Open();
    if (!q.IsEmpty()) {
        p.descontoAbatimentoBoleto = q.FieldByName("DESCONTO_ABATIMENTO_BOLETO")->AsInteger();
        p.descontoAbatimentoBoletoTexto = q.FieldByName("DESCONTO_ABATIMENTO_BOLETO")->AsString();
    }

    // Uses a query object of its own, so q and its open result aren't disturbed.
    LeParametrosFinanceiro(p, codigoEmpresa);

    // With the E billing method companies 1 and 2 issue as 3 and 4.
    q.Close();
    // The switch happens inside the query: under 'METODO_E' an :EMPRESA of 2 reads company 2 + 2 =
    // 4, while 3 stays 3; under another method 2 stays 2. The casts give the parameter a numeric
    // type, so that the IN test and the addition work on numbers.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT e.razao_social AS cedente, e.cgc, e.endereco, e.cep, e.bairro, e.cidade, e.uf
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa = CASE WHEN (SELECT calculo_faturamento FROM korva.config_korva LIMIT 1) = 'METODO_E'
                                    AND CAST(:EMPRESA AS numeric) IN (1, 2)
                               THEN CAST(:EMPRESA AS numeric) + 2 ELSE CAST(:EMPRESA AS numeric) END)SQL"));
    q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(empresaLocal);
    q.Open();
    if (!q.IsEmpty()) {
        p.cedente = q.FieldByName("CEDENTE")->AsString();
        p.cgc = q.FieldByName("CGC")->AsString();
        p.endereco = q.FieldByName("ENDERECO")->AsString();
        p.cep = q.FieldByName("CEP")->AsString();
        p.bairro = q.FieldByName("BAIRRO")->AsString();
        p.cidade = q.FieldByName("CIDADE")->AsString();
        p.uf = q.FieldByName("UF")->AsString();
    }
    return p;
}

// Reads the branch data of two accounts into one row. Each half of the UNION ALL fills its own
// columns and leaves the other half's null, and max, which skips nulls, folds them together:
// (1234, null) and (null, 0567) become (1234, 0567). The halves are matched by position, so a new
// column needs a counterpart at the same place in both.
AgenciaBoleto LeAgenciaBoleto(const QVariant& contaDefault, const QVariant& contaCorrespondente)
{
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT max(codigo_agencia_default) AS codigo_agencia_default,
       max(digito_agencia_default) AS digito_agencia_default,
       max(numero_conta_default) AS numero_conta_default,
       max(digito_conta_default) AS digito_conta_default,
       max(prefixo_boleto_default) AS prefixo_boleto_default,
       max(codigo_agencia_correspondente) AS codigo_agencia_correspondente,
       max(digito_agencia_correspondente) AS digito_agencia_correspondente,
       max(numero_conta_correspondente) AS numero_conta_correspondente,
       max(digito_conta_correspondente) AS digito_conta_correspondente,
       max(prefixo_boleto_correspondente) AS prefixo_boleto_correspondente,
       max(posto_agencia) AS posto_agencia
  FROM (SELECT a.codigo_agencia AS codigo_agencia_default, a.digito_agencia AS digito_agencia_default,
               c.numero_conta AS numero_conta_default, c.digito_conta AS digito_conta_default,
               c.prefixo_boleto AS prefixo_boleto_default,
               NULL::varchar AS codigo_agencia_correspondente, NULL::varchar AS digito_agencia_correspondente,
               NULL::varchar AS numero_conta_correspondente, NULL::varchar AS digito_conta_correspondente,
               NULL::varchar AS prefixo_boleto_correspondente, c.posto_agencia
          FROM korva_fin.conta_corrente c
          JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
         WHERE c.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
        UNION ALL
        SELECT NULL, NULL, NULL, NULL, NULL,
               a.codigo_agencia, a.digito_agencia, c.numero_conta, c.digito_conta, c.prefixo_boleto, c.posto_agencia
          FROM korva_fin.conta_corrente c
          JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
         WHERE c.sequencial_conta_corrente = :SEQ_CONTA_CORRESPONDENTE) x)SQL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(contaDefault);
    // With a null correspondent account the second half returns no row, and the correspondent
    // columns come out null while the default ones are unaffected.
    q.ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->SetValue(contaCorrespondente);
    q.Open();
    AgenciaBoleto a;
    // No test for an empty result is needed: an aggregate without GROUP BY returns exactly one
    // row, even when neither account exists. Adding a GROUP BY would end that guarantee.
    a.codigoAgenciaDefault = q.FieldByName("CODIGO_AGENCIA_DEFAULT")->AsString();
    a.digitoAgenciaDefault = q.FieldByName("DIGITO_AGENCIA_DEFAULT")->AsString();
    a.codigoAgenciaCorrespondente = q.FieldByName("CODIGO_AGENCIA_CORRESPONDENTE")->AsString();
    a.digitoAgenciaCorrespondente = q.FieldByName("DIGITO_AGENCIA_CORRESPONDENTE")->AsString();
    a.numeroContaCorrespondente = q.FieldByName("NUMERO_CONTA_CORRESPONDENTE")->AsString();
    a.digitoContaCorrespondente = q.FieldByName("DIGITO_CONTA_CORRESPONDENTE")->AsString();
    a.postoAgencia = q.FieldByName("POSTO_AGENCIA")->AsString();
    return a;
}

// Chooses between two owners of the text. An account with utiliza_observacao_boleto = 1 supplies
// its own observation, even a null one, with no fallback to the bank's; in other cases the bank's
// is used and gerar_obs_padrao_variaveis is 0, whatever the account has stored. The account is
// tested in the join's ON, not in WHERE, so the bank's row still comes back when there is no
// account.
QString SqlObservacaoBanco()
{
    return QStringLiteral(R"SQL(SELECT CASE WHEN c.utiliza_observacao_boleto = 1 THEN c.observacao_boleto ELSE b.observacao_boleto END
           AS observacao_boleto,
       CASE WHEN c.utiliza_observacao_boleto = 1 THEN coalesce(c.gerar_obs_padrao_variaveis, 0) ELSE 0 END
           AS gerar_obs_padrao_variaveis
  FROM korva_fin.banco b
  LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
 WHERE b.codigo_banco = :BANCO)SQL");
}

// Runs SqlObservacaoBanco for one bank and account. The account may be null, which yields the
// bank's own text; the bank may not, as the query starts from its row.
ObservacaoBanco LeObservacaoBanco(const QVariant& banco, const QVariant& contaCorrente)
{
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(SqlObservacaoBanco());
    q.ParamByName(QStringLiteral("BANCO"))->SetValue(banco);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(contaCorrente);
    q.Open();
    ObservacaoBanco o;
    // An unknown bank gives back the struct as constructed.
    if (q.IsEmpty())
        return o;
    // Null is recorded apart from the text, so that a caller can tell an observation never filled
    // in from one stored as empty.
    o.nula = q.FieldByName("OBSERVACAO_BOLETO")->IsNull();
    o.texto = q.FieldByName("OBSERVACAO_BOLETO")->AsString();
    o.gerarObsPadraoVariaveis = q.FieldByName("GERAR_OBS_PADRAO_VARIAVEIS")->AsInteger();
    return o;
}

// Gives the rows of the duplicata for the invoices listed under key 8 of korva.clausula_in,
// limited to the companies in korva.empresas_permitidas. The first half takes titles linked to an
// invoice and prints the title's value. The second takes titles linked only to an order and prints
// the invoice's total, once per listed invoice: a title of 300.00 whose order has invoices of
// 100.00 and 200.00 gives two rows with those amounts. Settled titles come too, as data_baixa
// isn't tested.
QString SqlDuplicata()
{
    // UNION ALL can't repeat a link, since the first half needs its sequencial_nota_saida to match
    // an invoice and the second needs it to be null. Column names come from the first half and the
    // second is matched by position, so both lists must change together. The amount in words is
    // built from the same value as valor_duplicata in each half, and must follow it if that value
    // changes.
    return QStringLiteral(R"SQL(/*PRG# 9070*/
SELECT d.*
  FROM (SELECT emp.razao_social AS empresa,
               coalesce(emp.endereco, '') || ' ' || coalesce(emp.numero, '') AS endereco_empresa,
               emp.bairro AS bairro_empresa,
               coalesce(emp.cidade, '') || '-' || coalesce(emp.uf, '') || '             Fone ' || coalesce(emp.fone, '') AS cidade_fone_empresa,
               'Insc. CNPJ: ' || coalesce(emp.cgc, '') || '             Insc. Est.: ' || coalesce(emp.inscricao_estadual, '') AS cnpj_insc_empresa,
               n.nota_saida AS numero_fatura, n.valor_total AS valor_fatura,
               t.numero_titulo AS numero_duplicata,
               t.valor AS valor_duplicata,
               t.data_emissao, t.data_vencimento, t.desconto, t.data_desconto,
               cli.razao_social AS sacado,
               coalesce(cli.endereco, '') || ' ' || coalesce(cli.numero, '') AS endereco,
               cic.descricao AS cidade, cli.uf, cli.cep, cli.inscricao_estadual,
               korva.formata_cnpj(cli.cgc) AS cnpj,
               '**' || korva.extenso(t.valor) || '**' AS valor_extenso,
               n.sequencial_nota_saida, t.sequencial_titulo_receber,
               emp.logotipo,
               'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à '
                   || emp.razao_social || '., ou à sua ordem na praça e vencimento acima indicados.' AS mensagem
          FROM korva_fin.titulo_receber t
          JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
          JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca
          JOIN korva_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida
          JOIN korva_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente
          LEFT JOIN korva_fin.cep cpc ON cpc.cep = cli.cep
          LEFT JOIN korva_fin.cidade cic ON cic.id_cidade = cpc.codigo_cidade
          JOIN korva_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa
         WHERE emp.codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas)
           AND n.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 8)
        UNION ALL
        SELECT emp.razao_social,
               coalesce(emp.endereco, '') || ' ' || coalesce(emp.numero, ''),
               emp.bairro,
               coalesce(emp.cidade, '') || '-' || coalesce(emp.uf, '') || '             Fone ' || coalesce(emp.fone, ''),
               'Insc. CNPJ: ' || coalesce(emp.cgc, '') || '             Insc. Est.: ' || coalesce(emp.inscricao_estadual, ''),
               n.nota_saida, n.valor_total,
               t.numero_titulo,
               n.valor_total,
               t.data_emissao, t.data_vencimento, t.desconto, t.data_desconto,
               cli.razao_social,
               coalesce(cli.endereco, '') || ' ' || coalesce(cli.numero, ''),
               cic.descricao, cli.uf, cli.cep, cli.inscricao_estadual,
               korva.formata_cnpj(cli.cgc),
               '**' || korva.extenso(n.valor_total) || '**',
               n.sequencial_nota_saida, t.sequencial_titulo_receber,
               emp.logotipo,
               'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à '
                   || emp.razao_social || '., ou à sua ordem na praça e vencimento acima indicados.'
          FROM korva_fin.titulo_receber t
          JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
          JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca
          JOIN korva_mat.nota_saida n ON n.sequencial_pedido = r.sequencial_pedido AND r.sequencial_nota_saida IS NULL
          JOIN korva_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente
          LEFT JOIN korva_fin.cep cpc ON cpc.cep = cli.cep
          LEFT JOIN korva_fin.cidade cic ON cic.id_cidade = cpc.codigo_cidade
          JOIN korva_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa
         WHERE emp.codigo_empresa IN (SELECT codigo_empresa FROM korva.empresas_permitidas)
           AND n.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 8)) d
 ORDER BY d.sacado, d.numero_fatura, d.data_vencimento)SQL");
}

}  // namespace korva::impressao
