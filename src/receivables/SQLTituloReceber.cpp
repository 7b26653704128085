/*
 * Supplies the text of the titles receivable list and the names of the optional filter blocks
 * inside it; nothing here opens a connection or runs a query. In the text, lateral step v works
 * out quotations and receipt sums from the title row, pv hands those sums to the package
 * functions, and the select list turns both into the displayed amounts, so v has to stay ahead of
 * pv. The filter blocks are SQL comments until a caller edits them. The two functions share no
 * variable: the marker names are their one link, so a block added, renamed or dropped in the text
 * must change in the list too.
 */
#include "src/receivables/SQLTituloReceber.h"

namespace korva::titulo_receber {

// Amounts follow the title's currency. In the national one the quotations and cambio are 1.
// Otherwise cambio takes valor_cambio_faturamento for origem 'F', falling back to the issue-date
// quotation: 100.00 at 5.20 gives valor_convertido 520.00, unless a profit or loss in another
// index applies. For a currency outside the three configured, outra_moeda is true: 1000 with 400
// settled leaves 600, shown as 900 at a quotation of 1.5. Its coalesce to -1 matters, since a NULL
// inside NOT IN would yield NULL instead of true. Keep the line breaks: the text holds "--"
// comments, which would swallow whatever was joined after them.
QString SQLListaTituloReceber()
{
    // The per-title values are computed once in a lateral row (OFFSET 0 keeps
    // the planner from copying the calls into every column that uses them).
    return QStringLiteral(R"SQL(SELECT /*PRG #4103*/ 0 AS "check",
       tr.sequencial_titulo_receber AS chave,
       tr.*,
       emi.razao_social AS emitente,
       et.codigo_especie,
       cli.nome_fantazia AS nome_fantasia_cliente,
       cli.razao_social AS razao_social_cliente,
       cli.id_entidade,
       ced.nome_fantazia AS nome_fantasia_cedente,
       ced.razao_social AS razao_social_cedente,
       cid.descricao AS cidade_cliente,
       rep.razao_social AS razao_social_representante,
       emp.descricao AS descricao_empenho,
       loc.razao_social AS razao_social_empresa_origem,
       empr.razao_social AS razao_social_empresa,
       et.descricao AS descricao_especie_titulo,
       ind.descricao AS descricao_indice,
       ind.mascara,
       ind.cifra,
       ec.descricao AS descricao_especie_cobranca,
       ec.tipo AS tipo_cobranca,
       oc.descricao AS descricao_objeto_custo,
       cc.numero_conta,
       cc.nome AS nome_conta_corrente,
       ccc.numero_conta AS numero_conta_corres,
       ccc.nome AS nome_conta_corres,
       b.nome AS nome_banco,
       bc.nome AS nome_banco_correspondente,
       ns.nota_saida,
       ns.especie AS especie_nota,
       ns.serie AS serie_nota,
       empr.cnpj AS empresa_cnpj,
       empr.razao_social AS empresa_razao_social,
       empr.endereco AS empresa_endereco,
       empr.cep AS empresa_cep,
       empr.uf AS empresa_uf,
       empr.cidade AS empresa_cidade,
       cli.cgc AS cliente_cnpj,
       substr(coalesce(cli.razao_social, emp.descricao), 1, 40) AS descricao_titulo,
       substr(coalesce(cli.razao_social, emp.descricao), 1, 40) AS favorecido,
       coalesce(tr.valor - tr.valor_recebido, 0) AS valor_liquido,
       to_char(CAST(:HOJE AS date), 'DD/MM/YYYY') || ' - ' || to_char(v.cotacao, 'FM9990D00000') AS cotacao_dia,
       to_char(tr.data_emissao, 'DD/MM/YYYY') || ' - ' || to_char(v.cotacao_emissao, 'FM9990D00000') AS cotacao_emissao,
       CASE WHEN coalesce(tr.valor_lucro_perda, 0) <> 0
                 AND tr.codigo_indice_lucro_perda IS DISTINCT FROM tr.codigo_indice
              THEN korva_fin.valor_titulo_lucro_perda(tr.sequencial_titulo_receber, v.referencia)
            WHEN tr.codigo_indice IS DISTINCT FROM cfg.moeda_nacional
              THEN tr.valor * v.cambio
            ELSE tr.valor END AS valor_convertido,
       CASE WHEN coalesce(tr.valor_lucro_perda, 0) <> 0
                 AND tr.codigo_indice_lucro_perda IS DISTINCT FROM tr.codigo_indice
              THEN korva_fin.valor_titulo_lucro_perda(tr.sequencial_titulo_receber, v.referencia)
            ELSE tr.valor END AS valor_total_convertido,
       v.cambio AS valor_cambio,
       CASE WHEN coalesce(v.cotacao, 0) = 0 THEN v.cotacao_ontem ELSE v.cotacao END AS cotacao_hoje,
       v.cancelado AS valor_cancelado,
       CASE WHEN v.outra_moeda THEN round(tr.valor - pv.liquidado, 2) * v.cotacao
            ELSE pv.atualizado END AS valor_atualizado,
       CASE WHEN v.outra_moeda THEN round(tr.valor - pv.liquidado, 2)
            ELSE pv.atualizado / nullif(coalesce(v.cotacao_emissao, v.cotacao), 0)
       END AS valor_atualizado_dolar,
       CASE WHEN v.outra_moeda THEN round(tr.valor - pv.liquidado, 2) * v.cotacao
            ELSE pv.aberto END AS valor_aberto,
       CASE WHEN v.outra_moeda THEN round(tr.valor - pv.liquidado, 2)
            ELSE pv.aberto / nullif(coalesce(v.cotacao_emissao, v.cotacao), 0)
       END AS valor_aberto_dolar,
       pv.liquidado AS valor_recebido_grid,
       (SELECT i.cifra FROM korva_fin.indice i WHERE i.codigo_indice = cfg.moeda_nacional) AS cifra_moeda_nacional,
       CASE coalesce(tr.situacao_aprovacao, 'X')
            WHEN 'P' THEN 'Pendente' WHEN 'N' THEN 'Aguardando Aprovação' WHEN 'R' THEN 'Reprovado'
            ELSE 'Aprovado' END AS descricao_situacao_aprovacao,
       coalesce(tr.situacao_aprovacao, 'A') AS situacao_aprova,
       CASE WHEN tr.situacao_aprovacao IS NULL THEN tr.data_criacao
            WHEN tr.situacao_aprovacao = 'P' THEN NULL
            ELSE tr.data_aprovacao END AS data_aprova,
       CASE WHEN tr.situacao_aprovacao IS NULL THEN tr.usuario_criacao
            WHEN tr.situacao_aprovacao = 'P' THEN NULL
            ELSE tr.usuario_aprovacao END AS usuario_aprova,
       coalesce(tr.retornado_carteira_cobranca, 0) AS retornado_carteira_cobranc,
       v.inconsistencias AS qtde_inconsistencias,
       v.boletos AS qtde_boletos,
       CASE WHEN v.inconsistencias = 0 AND v.boletos > 0 THEN 'Sim' ELSE 'Não' END AS gerado,
       rt.numero_invoice,
       rt.numero_ordem_venda,
       rt.numero_referencia_frigorifico,
       rt.numero_referencia_cliente,
       CAST(:ABERTO AS varchar) AS p_aberto, CAST(:VENCIDO AS varchar) AS p_vencido,
       CAST(:LIQUIDADO AS varchar) AS p_liquidado, CAST(:CHAVE AS numeric) AS p_chave,
       CAST(:EMPRESA AS numeric) AS p_empresa, CAST(:USUARIO AS varchar) AS p_usuario,
       CAST(:NUMERO_TITULO AS varchar) AS p_numero_titulo, CAST(:CODIGO_ESPECIE AS varchar) AS p_codigo_especie,
       CAST(:NUMERO_TITULO_BANCO AS varchar) AS p_numero_titulo_banco, CAST(:FAVORECIDO AS varchar) AS p_favorecido,
       CAST(:NOME_FANTAZIA AS varchar) AS p_nome_fantazia, CAST(:NOTA_SAIDA AS varchar) AS p_nota_saida,
       CAST(:DATA_EMISSAO AS varchar) AS p_data_emissao, CAST(:DATA_VENCIMENTO AS varchar) AS p_data_vencimento,
       CAST(:DATA_VENCIMENTO_ORIGINAL AS varchar) AS p_data_vencimento_original,
       CAST(:DATA_BAIXA AS varchar) AS p_data_baixa, CAST(:VALOR AS varchar) AS p_valor,
       CAST(:AGENTE AS varchar) AS p_agente, CAST(:EMPENHO AS varchar) AS p_empenho,
       CAST(:BORDERO AS varchar) AS p_bordero, CAST(:CODIGO_CLIENTE AS varchar) AS p_codigo_cliente,
       CAST(:NUMERO_INVOICE AS varchar) AS p_numero_invoice,
       CAST(:NUMERO_ORDEM_VENDA AS varchar) AS p_numero_ordem_venda,
       CAST(:NUMERO_REFERENCIA_FRIGORIFICO AS varchar) AS p_numero_referencia_frigorifico,
       CAST(:NUMERO_REFERENCIA_CLIENTE AS varchar) AS p_numero_referencia_cliente
  FROM korva_fin.titulo_receber tr
  JOIN korva_fis.empresa empr ON empr.codigo_empresa = tr.codigo_empresa
                             AND empr.codigo_empresa IN (SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep)
  JOIN korva_fis.empresa loc ON loc.codigo_empresa = tr.codigo_empresa_local
  JOIN korva_ger.empenho emp ON emp.codigo_empenho = tr.codigo_empenho
  JOIN korva_fin.especie_titulo et ON et.sequencial_especie_titulo = tr.sequencial_especie_titulo
  LEFT JOIN korva.config_korva cfg ON true
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = tr.codigo_banco
  LEFT JOIN korva_fin.banco bc ON bc.codigo_banco = tr.banco_correspondente
  LEFT JOIN korva_fin.representante rep ON rep.codigo_representante = tr.codigo_representante
  LEFT JOIN korva_fin.cliente cli ON cli.codigo_cliente = tr.codigo_cliente
  LEFT JOIN korva_fin.cliente emi ON emi.codigo_cliente = tr.codigo_cliente_emitente
  LEFT JOIN korva_fin.cliente ced ON ced.codigo_cliente = tr.codigo_cedente
  LEFT JOIN korva_ger.objeto_custo oc ON oc.codigo_objeto_custo = tr.codigo_objeto_custo
  LEFT JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = tr.id_especie_cobranca
  LEFT JOIN korva_fin.indice ind ON ind.codigo_indice = tr.codigo_indice
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = tr.sequencial_conta_corrente
  LEFT JOIN korva_fin.conta_corrente ccc ON ccc.sequencial_conta_corrente = tr.seq_conta_correspondente
  LEFT JOIN korva_fin.bordero bo ON bo.sequencial_bordero = tr.sequencial_bordero
  LEFT JOIN korva_fin.cep cep ON cep.cep = cli.cep
  LEFT JOIN korva_fin.cidade cid ON cid.id_cidade = cep.codigo_cidade
  LEFT JOIN LATERAL (SELECT r.sequencial_nota_saida, inv.numero_invoice, ov.id_ordem_venda AS numero_ordem_venda,
                            ov.numero_referencia_frigorifico, ov.numero_referencia_cliente
                       FROM korva_fin.relacionamento_titulo_receber r
                       LEFT JOIN korva_ven.container ct ON ct.sequencial_nota_saida = r.sequencial_nota_saida
                       LEFT JOIN korva_ven.invoice inv ON inv.id_invoice = ct.id_invoice
                       LEFT JOIN korva_ven.ordem_venda ov ON ov.id_ordem_venda = inv.id_ordem_venda
                      WHERE r.id_relacionamento_titulo_receber =
                            (SELECT min(r2.id_relacionamento_titulo_receber)
                               FROM korva_fin.relacionamento_titulo_receber r2
                              WHERE r2.sequencial_titulo_receber = tr.sequencial_titulo_receber
                                AND r2.sequencial_nota_saida IS NOT NULL)
                      LIMIT 1) rt ON true
  LEFT JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = rt.sequencial_nota_saida
  CROSS JOIN LATERAL (
      SELECT x.*,
             CASE WHEN tr.codigo_indice IS DISTINCT FROM cfg.moeda_nacional
                    THEN coalesce(CASE WHEN tr.origem = 'F' THEN tr.valor_cambio_faturamento END, x.cotacao_emissao)
                  ELSE 1 END AS cambio
        FROM (SELECT CASE WHEN tr.codigo_indice = cfg.moeda_nacional THEN 1
                          ELSE korva_fin.valor_indice(tr.codigo_indice, CAST(:HOJE AS date)) END AS cotacao,
                     CASE WHEN tr.codigo_indice = cfg.moeda_nacional THEN 1
                          ELSE korva_fin.valor_indice(tr.codigo_indice, CAST(:HOJE AS date) - 1) END AS cotacao_ontem,
                     CASE WHEN tr.codigo_indice = cfg.moeda_nacional THEN 1
                          ELSE korva_fin.valor_indice(tr.codigo_indice, tr.data_emissao::date) END AS cotacao_emissao,
                     coalesce(tr.data_baixa::date, CAST(:HOJE AS date)) AS referencia,
                     tr.codigo_indice IS NOT NULL
                       AND tr.codigo_indice NOT IN (coalesce(cfg.moeda_nacional, -1), coalesce(cfg.moeda_estrangeira1, -1),
                                                    coalesce(cfg.moeda_estrangeira2, -1)) AS outra_moeda,
                     (SELECT sum(f.valor_liquido) FROM korva_fin.recebimento_fatura f
                       WHERE f.sequencial_titulo_receber = tr.sequencial_titulo_receber) AS recebimentos,
                     -- The gross the receipts took (bank lines, cheques, direct receipts).
                     coalesce((SELECT sum(rt.valor_bruto) FROM korva_fin.recebimento_titulo rt
                                WHERE rt.sequencial_titulo_receber = tr.sequencial_titulo_receber), 0)
                     + coalesce((SELECT sum(rc.valor_bruto) FROM korva_fin.recebimento_titulo_cheque rc
                                  WHERE rc.sequencial_titulo_receber = tr.sequencial_titulo_receber), 0)
                     + coalesce((SELECT sum(rf.valor_bruto) FROM korva_fin.recebimento_fatura rf
                                  WHERE rf.sequencial_titulo_receber = tr.sequencial_titulo_receber), 0) AS recebido_bruto,
                     -- Only a settled title can have been cancelled.
                     CASE WHEN tr.data_baixa IS NULL THEN 0
                          ELSE pkg_titulo_receber.valor_cancelado(tr.sequencial_titulo_receber) END AS cancelado,
                     (SELECT count(*) FROM korva_fin.titulo_receb_inconsistencia i
                       WHERE i.sequencial_titulo_receber = tr.sequencial_titulo_receber) AS inconsistencias,
                     (SELECT count(*) FROM korva_fin.titulo_receber_boleto bl
                       WHERE bl.sequencial_titulo_receber = tr.sequencial_titulo_receber) AS boletos
              OFFSET 0) x) v
  -- The package's values from the row as read and its receipts, so no title
  -- is read again; each is one expression on the row's columns.
  CROSS JOIN LATERAL (SELECT pkg_titulo_receber.valor_liquidado_titulo(tr, v.recebimentos) AS liquidado,
                             pkg_titulo_receber.valor_atualizado_titulo(tr, korva.agora(), v.recebido_bruto) AS atualizado,
                             pkg_titulo_receber.valor_aberto_titulo(tr, v.recebido_bruto) AS aberto) pv
 WHERE true
   /*CRITERIO-00(R) AND tr.numero_titulo == ::NUMERO_TITULO CRITERIO-00(R)*/
   /*CRITERIO-01(R) AND tr.sequencial_titulo_receber == ::CHAVE CRITERIO-01(R)*/
   /*CRITERIO-02(R) AND et.codigo_especie == ::CODIGO_ESPECIE CRITERIO-02(R)*/
   /*CRITERIO-03(R) AND tr.numero_titulo_banco == ::NUMERO_TITULO_BANCO CRITERIO-03(R)*/
   /*CRITERIO-04(R) AND cli.razao_social == ::FAVORECIDO CRITERIO-04(R)*/
   /*CRITERIO-05(R) AND cli.nome_fantazia == ::NOME_FANTAZIA CRITERIO-05(R)*/
   /*CRITERIO-06(R) AND ns.nota_saida == CAST(::NOTA_SAIDA AS numeric) CRITERIO-06(R)*/
   /*CRITERIO-07(R) AND tr.data_emissao == CAST(::DATA_EMISSAO AS date) CRITERIO-07(R)*/
   /*CRITERIO-08(R) AND tr.data_vencimento == CAST(::DATA_VENCIMENTO AS date) CRITERIO-08(R)*/
   /*CRITERIO-09(R) AND tr.data_vencimento_original == CAST(::DATA_VENCIMENTO_ORIGINAL AS date) CRITERIO-09(R)*/
   /*CRITERIO-10(R) AND tr.data_baixa == CAST(::DATA_BAIXA AS date) CRITERIO-10(R)*/
   /*CRITERIO-11(R) AND tr.valor == CAST(::VALOR AS numeric) CRITERIO-11(R)*/
   /*CRITERIO-12(R) AND rep.razao_social == ::AGENTE CRITERIO-12(R)*/
   /*CRITERIO-13(R) AND emp.descricao == ::EMPENHO CRITERIO-13(R)*/
   /*CRITERIO-14(R) AND bo.sequencial_bordero == CAST(::BORDERO AS numeric) CRITERIO-14(R)*/
   /*CRITERIO-15(R) AND CAST(tr.codigo_cliente AS varchar) == ::CODIGO_CLIENTE CRITERIO-15(R)*/
   /*CRITERIO-16(R) AND rt.numero_invoice == ::NUMERO_INVOICE CRITERIO-16(R)*/
   /*CRITERIO-17(R) AND rt.numero_ordem_venda == CAST(::NUMERO_ORDEM_VENDA AS numeric) CRITERIO-17(R)*/
   /*CRITERIO-18(R) AND rt.numero_referencia_frigorifico == ::NUMERO_REFERENCIA_FRIGORIFICO CRITERIO-18(R)*/
   /*CRITERIO-19(R) AND rt.numero_referencia_cliente == ::NUMERO_REFERENCIA_CLIENTE CRITERIO-19(R)*/
   /*CRITERIO-A(R) AND tr.data_baixa IS NULL CRITERIO-A(R)*/
   /*CRITERIO-B(R) AND tr.data_vencimento >= CAST(::HOJE AS date) CRITERIO-B(R)*/
   /*CRITERIO-C(R) AND tr.data_vencimento < CAST(::HOJE AS date) CRITERIO-C(R)*/
   /*CRITERIO-D(R) AND tr.data_baixa > DATE '1500-01-01' CRITERIO-D(R)*/
   /*CRITERIO-U(R) AND tr.usuario_criacao = ::USUARIO CRITERIO-U(R)*/
   /*CRITERIO-E(R) AND tr.codigo_empresa = CAST(::EMPRESA AS numeric) CRITERIO-E(R)*/
   /*CRITERIO-F(R) AND (tr.data_vencimento >= CAST(::HOJE AS date) OR tr.data_baixa > DATE '1500-01-01') CRITERIO-F(R)*/
/*ORDENACAO*/)SQL");
}

// Enabling a block takes more than removing its comment marks. Inside the blocks parameters are
// written ::NAME, and the numbered ones compare with ==, which PostgreSQL does not accept as they
// stand, so they have to become :NAME and a real operator. Each block begins with AND and hangs on
// WHERE true, so any subset, even none, leaves a valid clause. The p_ columns of the select list
// and the quotation of the day name the parameters outside the blocks, so every one still needs a
// binding when its block stays disabled; their casts also give a null value a definite type.
const QStringList& BlocosCriterio()
{
    // Built on the first call and kept until the program ends. The language guarantees that a
    // local static is initialised once even when several threads arrive together, and the list is
    // const afterwards, so later calls read it without a lock. The lambda exists because a const
    // list cannot be appended to: it is filled under another name first and becomes read-only when
    // the initialisation finishes.
    static const QStringList blocos = [] {
        // The names go in without the "(R)" that follows them in the text. There each marker
        // stands twice, once after the opening comment mark and once before the closing one, as in
        // CRITERIO-07(R) ... CRITERIO-07(R), so a plain search for a name meets both ends of its
        // block. Code that cuts a block out has to allow for the suffix and for the second
        // occurrence.
        QStringList b;
        // The bound is tied to the blocks numbered 00 to 19 in the text; adding a CRITERIO-20
        // there means raising it to 21. The number is padded to two digits with a zero: 7 gives
        // CRITERIO-07 and 12 gives CRITERIO-12. Without the padding, 1 would give CRITERIO-1,
        // which misses the marker CRITERIO-01 and is instead the beginning of CRITERIO-10 to
        // CRITERIO-19. With it, no name is the beginning of another.
        for (int i = 0; i < 20; ++i)
            b << QStringLiteral("CRITERIO-%1").arg(i, 2, 10, QLatin1Char('0'));
        // The lettered blocks mostly test the title's state: A is open, B due today or later, C
        // due before today, D settled; U and E narrow by creator and company. With HOJE at 10 May,
        // a title due on 10 May passes B and fails C. Enabled blocks combine by AND, so B with C
        // selects nothing, and C without A also lets through settled titles whose due date has
        // passed. F exists for the same reason: it is "B or D" in one block, which enabling B and
        // D together cannot express. The letters are listed in the order of the text, U before E.
        for (const char* letra : {"A", "B", "C", "D", "U", "E", "F"})
            b << QStringLiteral("CRITERIO-") + QLatin1String(letra);
        // By now the list holds 27 names, the 20 numbered ones followed by the 7 lettered ones.
        // For the numbered blocks the position therefore equals the criterion number, so index 7
        // is CRITERIO-07, while index 20 is CRITERIO-A and index 26 is CRITERIO-F. A new numbered
        // block shifts the position of every letter, which matters to code that addresses them by
        // index instead of by name.
        return b;
    }();
    // Every call hands out the same object, and nothing alters it after it is built, so references
    // and iterators into it stay valid between calls. A caller that needs an editable list can
    // copy it cheaply: QStringList is implicitly shared, and its contents are duplicated only when
    // one of the copies is written to.
    return blocos;
}

}  // namespace korva::titulo_receber
