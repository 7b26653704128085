/*
 * Lists, creates, detaches and deletes the payable titles of an incoming invoice, and answers the
 * questions asked before one is made: balance left, tax withheld, payee, local company. A title
 * belongs to an invoice either through its own SEQUENCIAL_NOTA_ENTRADA or through a row of
 * VENCIMENTOS_NOTA, which carries the invoice's part of it, so listing and removal deal with both.
 * For carriers, PlanoDaTransportadora loads the instalment rules, ValoresParcelas turns a balance
 * into one amount per rule, and GeraTitulosTransportadora stores one title per rule from those two
 * results. Generation, deletion and detaching each open a transaction on the shared database and
 * commit it as their last database step.
 */
#include "src/invoice_entry/TitulosNotaEntrada.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/payables/TituloPagar.h"

using platform::Decimal;

namespace korva::nota_entrada {

namespace {

// A null counts as zero, so sums and comparisons need no separate null case.
Decimal DecimalDe(const QVariant& v) { return v.isNull() ? Decimal() : Decimal::Parse(v.toString()); }

// Null or blank becomes nullopt, because toLongLong would turn it into 0 and a key column would
// then hold 0 instead of staying empty. A real 0 is passed on as 0.
std::optional<qint64> Id(const QVariant& v)
{
    if (v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    return v.toLongLong();
}

}  // namespace

void PreparaTitulosNota(platform::db::Query& Q, platform::db::UpdateSQL& Upd)
{
    // Set 1 holds titles that point at the invoice and have no VENCIMENTOS_NOTA row at all, with
    // their full value; set 2 holds titles linked by such a row, with only this invoice's part.
    // The NOT EXISTS keeps a title from being listed in both. VALOR_TOTAL adds up each set
    // separately: titles of 100 and 50 in set 1 and a part of 30 in set 2 show 150, 150 and 30.
    Q.SQL().SetText(QStringLiteral(R"SQL(SELECT S.*, SUM(S.VALOR_TITULO) OVER (PARTITION BY S.CONJUNTO) VALOR_TOTAL
  FROM (SELECT 1 CONJUNTO, T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,
               T.VALOR VALOR_TITULO, T.VALOR_PAGO, T.DESPESAS, T.ABATIMENTO, T.DESCONTO, T.MULTA, T.MORA_DIARIA,
               T.ORIGEM, T.SITUACAO_APROVACAO, T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.CODIGO_EMPRESA, T.CODIGO_FORNECEDOR,
               T.DATA_BAIXA, I.CIFRA, T.VERSAO_REGISTRO
          FROM KORVA_FIN.TITULO_PAGAR T
          LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA V
                            WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
        UNION ALL
        SELECT 2, T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,
               V.VALOR_PAGO, V.VALOR_PAGO, T.DESPESAS, T.ABATIMENTO, T.DESCONTO, T.MULTA, T.MORA_DIARIA,
               T.ORIGEM, T.SITUACAO_APROVACAO, T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.CODIGO_EMPRESA, T.CODIGO_FORNECEDOR,
               T.DATA_BAIXA, I.CIFRA, T.VERSAO_REGISTRO
          FROM KORVA_FIN.TITULO_PAGAR T
          JOIN KORVA_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
          LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
         WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) S
 ORDER BY S.DATA_VENCIMENTO, S.SEQUENCIAL_TITULO_PAGAR)SQL"));
    Upd.DeleteSQL.SetText(registros::pagar::SQLExcluiTitulo());
    // The query keeps the address of Upd, so Upd must live as long as Q can apply updates. With
    // cached updates a deleted row reaches the database only when the updates are applied.
    Q.UpdateObject = &Upd;
    Q.SetCachedUpdates(true);
}

QString RecusaImpostosRetidos(const QVariant& Nota, const QVariant& Empresa)
{
    // Looks for taxes of the invoice that are withheld at source and generate a title, but have no
    // title settings for this company. An empty result text means there is no objection. The GROUP
    // BY names a tax type once even when several tax rows of the invoice use it.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT TI.CODIGO_TIPO_IMPOSTO, TI.DESCRICAO
  FROM KORVA_MAT.TRIBUTACAO_ENTRADA TE
  JOIN KORVA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = TE.CODIGO_TIPO_IMPOSTO
 WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND TI.RETENCAO_FONTE = 1 AND TI.GERA_TITULO_PAGAR = 1
   AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.TIPO_IMPOSTO_TITULO TT
                    WHERE TT.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO AND TT.CODIGO_EMPRESA = :EMPRESA)
 GROUP BY TI.CODIGO_TIPO_IMPOSTO, TI.DESCRICAO
 ORDER BY TI.CODIGO_TIPO_IMPOSTO, TI.DESCRICAO)SQL"),
                             {{"NOTA", Nota}, {"EMPRESA", Empresa}});
    if (q->IsEmpty())
        return {};
    QString texto = QStringLiteral("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo "
                                   "Imposto!\rTipo Imposto: ");
    // Each tax goes on its own line as code, hyphen and description, for example 12-IRRF.
    for (; !q->Eof(); q->Next())
        texto += u'\r' + q->FieldByName("CODIGO_TIPO_IMPOSTO")->AsString() + u'-' + q->FieldByName("DESCRICAO")->AsString();
    return texto;
}

SaldoParaTitulos RestanteParaTitulos(const QVariant& Nota, const Decimal& ValorTotal)
{
    // Titles tied to a tax row are left out, so titles of withheld taxes do not use up the
    // balance. No linked title at all gives 0.
    const Decimal consumido = DecimalDe(sql::Valor(QStringLiteral(R"SQL(SELECT NVL(SUM(VN.VALOR_PAGO), 0)
  FROM KORVA_MAT.VENCIMENTOS_NOTA VN
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR
 WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL)SQL"),
                                                   {{"NOTA", Nota}}));
    // This test must come before the comparison below: with both amounts zero, 0 >= 0 would return
    // a balance of zero instead of the message.
    if (consumido == Decimal() && ValorTotal == Decimal())
        return {std::nullopt, QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!")};
    // Equality is accepted: a total of 1000 with 1000 consumed leaves 0, while 1200 consumed is
    // refused. Callers tell the two apart by the empty optional, not by the amount.
    if (ValorTotal >= consumido)
        return {ValorTotal - consumido, {}};
    return {std::nullopt, QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é "
                                         "superior ao valor total da nota!")};
}

Decimal RetidoDaNota(const QVariant& Nota)
{
    // Counts a withheld tax when it generates no title, or when it generates one and is marked
    // CONSIDERA_VALOR_FINANCEIRO; a null GERA_TITULO_PAGAR reads as 0. Withheld amounts of 30
    // (title, marked), 20 (no title) and 10 (title, not marked) give 50.
    return DecimalDe(sql::Valor(QStringLiteral(R"SQL(SELECT NVL(SUM(TE.IMPOSTO_CREDITADO), 0)
  FROM KORVA_MAT.TRIBUTACAO_ENTRADA TE
  JOIN KORVA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = TE.CODIGO_TIPO_IMPOSTO
 WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND TI.RETENCAO_FONTE = 1
   AND ((TI.GERA_TITULO_PAGAR = 1 AND TI.CONSIDERA_VALOR_FINANCEIRO = 1) OR NVL(TI.GERA_TITULO_PAGAR, 0) = 0))SQL"),
                                {{"NOTA", Nota}}));
}

QVariant EmpresaLocalDoTitulo(const QVariant& EmpresaConexao, const QVariant& EmpresaNota, const QString& Usuario)
{
    // Three sources in falling priority: the parameter of the connection's company, the user's
    // collection setting for the invoice's company, then the connection's company itself. The
    // first two are looked up by different companies, so the arguments must not be swapped.
    const QVariant local = sql::Valor(
        QStringLiteral("SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM KORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
        {{"EMPRESA", EmpresaConexao}});
    if (!local.isNull())
        return local;
    const auto cobranca = sql::Abre(QStringLiteral(R"SQL(SELECT CODIGO_EMPRESA_LOCAL FROM KORVA_FIN.PARAMETRO_LOCAL_COBRANCA
 WHERE USUARIO = :USUARIO AND CODIGO_EMPRESA = :EMPRESA)SQL"),
                                    {{"USUARIO", Usuario.trimmed()}, {"EMPRESA", EmpresaNota}});
    if (!cobranca->IsEmpty())
        return cobranca->FieldByName("CODIGO_EMPRESA_LOCAL")->Value();
    return EmpresaConexao;
}

std::optional<QVariant> FavorecidoDoTitulo(const QVariant& Fornecedor, const QVariant& Cliente)
{
    // A supplier code of 0 counts as no supplier, just like null. The client is then accepted as
    // payee only if its entity has a relationship of type code 3; nullopt means that nobody can be
    // paid.
    if (!Fornecedor.isNull() && Fornecedor.toDouble() != 0)
        return Fornecedor;
    const bool fornecedor = sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_VEN.ENTIDADE E
  JOIN KORVA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
  JOIN KORVA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CLIENTE AND T.CODIGO_TIPO_ENTIDADE = 3)SQL"),
                                       {{"CLIENTE", Cliente}});
    if (!fornecedor)
        return std::nullopt;
    return Cliente;
}

PlanoTransportadora PlanoDaTransportadora(const QVariant& Nota)
{
    PlanoTransportadora plano;
    // The left joins give one row per instalment, with the rule's fields repeated on each. A
    // supplier that is no carrier, or has no rules, still gives one row, with a null NUMERO. MAX
    // without GROUP BY returns a row even from an empty configuration table, so the switch then
    // reads as 0.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT CASE WHEN NVL(CAT.FRETE, 0) = 1 AND NVL(TR.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0
                 AND (SELECT NVL(MAX(C.UTILIZA_FECHAMENTO_FIN_FRETE), 0) FROM KORVA.CONFIG_KORVA C) = 1
            THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,
       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, NVL(RG.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_VEN.TRANSPORTADORA TR ON TR.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN KORVA_VEN.TRANSP_PARAMETROS_REGRAS RG ON RG.ID_TRANSP_PARAMETROS_REGRAS = TR.ID_TRANSP_PARAMETROS_REGRAS
  LEFT JOIN KORVA_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.ID_TRANSP_PARAMETROS_REGRAS = TR.ID_TRANSP_PARAMETROS_REGRAS
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
 ORDER BY P.NUMERO)SQL"),
                             {{"NOTA", Nota}});
    if (q->IsEmpty())
        return plano;
    plano.geraAutomatico = q->FieldByName("GERA_TITULO_FRETE_AUTO")->AsInteger() != 0;
    plano.criterioAprovacao = q->FieldByName("CRITERIO_APROVACAO_PARCELAS")->AsString();
    for (; !q->Eof(); q->Next()) {
        // The single row of a plan without instalments: the flag and the approval criterion are
        // kept, and no instalment is added.
        if (q->FieldByName("NUMERO")->IsNull())
            continue;
        plano.parcelas.push_back({q->FieldByName("NUMERO")->AsInteger(), q->FieldByName("PERCENTUAL")->AsDecimal(),
                                  q->FieldByName("DIAS_VENCIMENTO")->AsInteger()});
    }
    return plano;
}

std::vector<Decimal> ValoresParcelas(const Decimal& Restante, const Decimal& Retido,
                                     const std::vector<RegraParcela>& Parcelas)
{
    using platform::Rounding;
    std::vector<Decimal> valores;
    if (Parcelas.empty())
        return valores;
    // The withheld amount is rounded to cents first, so that the base, and with it the remainder
    // given to the last instalment, takes on no fractions of a cent from it.
    const Decimal base = Restante - Retido.Round(2, Rounding::HalfEven);
    Decimal acumulado;
    // Stops before the last instalment, whose percentage is never read: it takes what is left, so
    // the amounts always add up to the base. With a base of 100.01 and two instalments of 50%, the
    // first is 50.005, rounded half-even to 50.00, and the last gets 50.01. A single instalment
    // gets the whole base.
    for (std::size_t i = 0; i + 1 < Parcelas.size(); ++i) {
        const Decimal parcela = (Parcelas[i].percentual * base).Divide(Decimal(100), 10, Rounding::HalfEven).Round(2, Rounding::HalfEven);
        acumulado += parcela;
        valores.push_back(parcela);
    }
    valores.push_back(base - acumulado);
    return valores;
}

bool EspeciePermitida(const QVariant& Especie, const QString& Usuario)
{
    // The name is looked up trimmed and in capitals, so permissions have to be stored that way to
    // be found.
    return sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_FIN.ESPECIE_TITULO_USUARIO
 WHERE ID_ESPECIE_TITULO = :ESPECIE AND USUARIO = :USUARIO)SQL"),
                       {{"ESPECIE", Especie}, {"USUARIO", Usuario.trimmed().toUpper()}});
}

QVariant GeraTitulosTransportadora(const NotaParaTitulos& Nota, const PlanoTransportadora& Plano,
                                   const std::vector<Decimal>& Valores)
{
    // Valores must hold at least one amount per instalment, in the plan's order, since it is
    // indexed without a check. The key returned is that of the last instalment, or a null variant
    // when the plan has none.
    platform::db::Transaction transacao(BancoCompartilhado());
    const auto parametros = sql::Abre(QStringLiteral(R"SQL(SELECT COMPLEMENTO_TITULO, SEQUENCIAL_ESPECIE_DEFAULT
  FROM KORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA)SQL"),
                                      {{"EMPRESA", Nota.empresa}});
    const QVariant complemento = parametros->IsEmpty() ? QVariant() : parametros->FieldByName("COMPLEMENTO_TITULO")->Value();
    const QVariant especie =
        parametros->IsEmpty() ? QVariant() : parametros->FieldByName("SEQUENCIAL_ESPECIE_DEFAULT")->Value();
    // PlanoDaTransportadora orders by NUMERO, so the last element carries the highest instalment
    // number.
    const int ultima = Plano.parcelas.empty() ? 0 : Plano.parcelas.back().numero;
    // Every instalment takes the invoice's currency; none is made for an invoice not stored.
    const auto notaGravada = sql::Abre(
        QStringLiteral("SELECT N.CODIGO_INDICE FROM KORVA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
        {{"NOTA", Nota.nota}});
    QVariant chave;
    for (std::size_t i = 0; i < Plano.parcelas.size(); ++i) {
        const RegraParcela& regra = Plano.parcelas[i];
        // The key is drawn before the insert because the title, the cost procedure and the
        // approval all refer to it.
        chave = RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR"));
        // Due dates count from the entry date, not from the previous instalment: an entry on 10
        // March with 30 days falls due on 9 April.
        const QDate vencimento = Nota.dataEntrada.addDays(regra.dias);
        const QVariant numero = sql::Valor(QStringLiteral("SELECT KORVA_FIN.COMPLEMENTO_TITULO(:NOTA, :COMPLEMENTO, :NUMERO_COMPLEMENTO)"),
                                           {{"NOTA", Nota.nota}, {"COMPLEMENTO", complemento},
                                            {"NUMERO_COMPLEMENTO", Nota.numeroComplemento}});
        if (!notaGravada->IsEmpty()) {
            registros::pagar::TituloPagar titulo;
            titulo.sequencialTituloPagar = chave.toLongLong();
            titulo.codigoFornecedor = Id(Nota.favorecido);
            titulo.dataEmissao = Nota.dataEntrada;
            titulo.dataVencimentoOriginal = vencimento;
            titulo.dataVencimento = vencimento;
            titulo.valor = Valores[i];
            titulo.numeroTitulo = numero.toString();
            using T = registros::pagar::TituloPagar;
            // Walks over pointers to members to set these amounts to zero. The braced list deduces
            // a single type, so a field added to it must have the same type as the others.
            for (auto zero : {&T::multa, &T::moraDiaria, &T::desconto, &T::valorPago, &T::abatimento, &T::despesas,
                              &T::descontoDiario, &T::jurosMulta, &T::jurosMora})
                titulo.*zero = Decimal(0);
            titulo.sequencialEspecieTitulo = Id(especie);
            titulo.origem = QStringLiteral("M");
            titulo.codigoEmpresa = Id(Nota.empresa);
            titulo.codigoIndice = Id(notaGravada->Fields(0)->Value());
            titulo.numeroTituloBanco = QStringLiteral(".");
            titulo.sequencialNotaEntrada = Id(Nota.nota);
            titulo.codigoEmpresaLocal = Id(Nota.empresaLocal);
            registros::pagar::InsereTitulo(transacao, titulo);
        }
        // Runs after the insert, so that the title's row exists when the procedure receives its
        // key.
        sql::Executa(QStringLiteral("CALL PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:NOTA, :CHAVE)"),
                     {{"NOTA", Nota.nota}, {"CHAVE", chave}});
        // Under criterion 'S' only instalment 1 is approved here, and only if others follow: with
        // instalments 1, 2 and 3 the first title is approved, with a single instalment none is.
        // The default 'T' approves nothing at this point.
        if (Plano.criterioAprovacao == u"S" && regra.numero == 1 && ultima > 1)
            registros::pagar::AprovaSemReplicacao(transacao, chave.toLongLong());
    }
    transacao.Commit();
    return chave;
}

void ExcluiTitulosDaNota(const QVariant& Nota)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    // The links go first, because the subselect finds them through the ORIGEM of titles that must
    // still exist. Once the titles were deleted it would match nothing and the links would remain.
    sql::Executa(QStringLiteral(R"SQL(DELETE FROM KORVA_MAT.VENCIMENTOS_NOTA V
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND V.SEQUENCIAL_TITULO_PAGAR IN (SELECT T.SEQUENCIAL_TITULO_PAGAR FROM KORVA_FIN.TITULO_PAGAR T
                                      WHERE T.ORIGEM IN ('A', 'T')))SQL"),
                 {{"NOTA", Nota}});
    registros::pagar::DesvinculaAdiantamentosDaNota(transacao, Nota.toLongLong());
    registros::pagar::ExcluiTitulosDaNota(transacao, Nota.toLongLong());
    transacao.Commit();
}

void DesvinculaTitulo(const QVariant& Nota, const QVariant& Fornecedor, const QVariant& Titulo)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    registros::pagar::DesvinculaNota(transacao, Titulo.toLongLong(), Nota.toLongLong());
    // IS NOT DISTINCT FROM treats two nulls as equal, so the link of an invoice without a supplier
    // is also removed when Fornecedor is null; a plain = would never match there.
    sql::Executa(QStringLiteral(R"SQL(DELETE FROM KORVA_MAT.VENCIMENTOS_NOTA V
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND V.SEQUENCIAL_TITULO_PAGAR = :TITULO
   AND EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                WHERE N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA
                  AND N.CODIGO_FORNECEDOR IS NOT DISTINCT FROM :FORNECEDOR))SQL"),
                 {{"NOTA", Nota}, {"TITULO", Titulo}, {"FORNECEDOR", Fornecedor}});
    transacao.Commit();
}

void VinculaCompensacoes(const QVariant& Nota, const QVariant& Titulo, bool InseriuCompensacao)
{
    // Without a stored title there is nothing to link to, so a null or unknown key ends here
    // before any compensation row is changed.
    if (Titulo.isNull()
        || !sql::Existe(QStringLiteral("SELECT 1 FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO"),
                        {{"TITULO", Titulo}}))
        return;
    // The receivables to link are read from CLAUSULA_IN under key 3, so that list must be filled
    // before the call. The existing rows are given the title; none are added.
    if (InseriuCompensacao) {
        sql::Executa(QStringLiteral(R"SQL(UPDATE KORVA_MAT.NOTA_ENTRADA_COMPENSACAO SET SEQUENCIAL_TITULO_PAGAR = :TITULO
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND SEQUENCIAL_TITULO_RECEBER IN (SELECT C.NUMERO FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 3))SQL"),
                     {{"TITULO", Titulo}, {"NOTA", Nota}});
        return;
    }
    // One row for this pair is enough to stop, which keeps a repeated call from inserting the same
    // compensations again.
    if (sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_COMPENSACAO
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND SEQUENCIAL_TITULO_PAGAR = :TITULO)SQL"),
                    {{"NOTA", Nota}, {"TITULO", Titulo}}))
        return;
    // Copies the invoice's receivables to the new title. DISTINCT is needed because a receivable
    // appears once per title already linked: receivables 7 and 8 under titles 1 and 2 make four
    // rows, but title 3 gets only two.
    sql::Executa(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.NOTA_ENTRADA_COMPENSACAO
  (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_PAGAR)
SELECT DISTINCT CAST(:NOTA AS NUMERIC), C.SEQUENCIAL_TITULO_RECEBER, CAST(:TITULO AS NUMERIC)
  FROM KORVA_MAT.NOTA_ENTRADA_COMPENSACAO C
 WHERE C.SEQUENCIAL_NOTA_ENTRADA = :NOTA)SQL"),
                 {{"NOTA", Nota}, {"TITULO", Titulo}});
}

BotoesTitulo BotoesDoTitulo(bool TemLinha, bool ImpostoRetido, bool AprovacaoTituloPagar, int CreditoIcmsAtivo)
{
    BotoesTitulo b;
    // With payable approval in force, or no row selected, the buttons stay as BotoesTitulo
    // initialises them.
    if (AprovacaoTituloPagar || !TemLinha)
        return b;
    // Any nonzero ICMS credit blocks both actions. A title of withheld tax can be modified but not
    // deleted: with credit 0 and ImpostoRetido true, modifica is true and exclui false.
    b.modifica = CreditoIcmsAtivo == 0;
    b.exclui = CreditoIcmsAtivo == 0 && !ImpostoRetido;
    return b;
}

}  // namespace korva::nota_entrada
