/*
 * Prepares a payment write-off: reads the selected titles and the local company's settings, picks
 * the currency to pay in and checks whether the titles may be settled together. The shown
 * statements only query the database. A check that fails throws RecusaBaixa with the kind of box
 * and the text to show, so the first refusal ends the sequence and a normal return means that the
 * check passed. The checks over several titles compare them with the first one in the list.
 */
#include "src/payments/InicioBaixa.h"

#include "platform/db/DataSet.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payments/RecusaBaixa.h"

using platform::Decimal;

namespace korva::pagamento {

namespace {

// Null counts as zero, so a charge that was never filled in adds nothing to a calculation.
Decimal DecimalDe(const platform::db::DataSet& d, const char* campo)
{
    const auto* f = d.FieldByName(QString::fromLatin1(campo));
    return f->IsNull() ? Decimal(0) : f->AsDecimal();
}

// Keeps null apart from a real date, and drops the time of day.
std::optional<QDate> DataDe(const platform::db::DataSet& d, const char* campo)
{
    const auto* f = d.FieldByName(QString::fromLatin1(campo));
    if (f->IsNull())
        return std::nullopt;
    return f->AsDateTime().date();
}

const QChar kAspas = QLatin1Char('"');

}  // namespace

// Reads the row the dataset is standing on and does not move it; the caller positions it first.
TituloBaixa LeTituloBaixa(const platform::db::DataSet& l)
{
    TituloBaixa t;
    t.chave = l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsLargeInt();
    t.numero = l.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
    t.empresa = l.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt();
    t.indice = l.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    t.indiceVlrAberto = l.FieldByName(QStringLiteral("INDICE_VLR_ABERTO"))->AsLargeInt();
    t.cgcFornecedor = l.FieldByName(QStringLiteral("CGC_FORNECEDOR"))->AsString();
    t.fornecedor = l.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsLargeInt();
    t.origem = l.FieldByName(QStringLiteral("ORIGEM"))->AsString();
    // A null due date becomes an invalid QDate, which RecusaAntecipados lets pass.
    t.vencimento = DataDe(l, "DATA_VENCIMENTO").value_or(QDate());
    t.antecipadoLiberado = l.FieldByName(QStringLiteral("PAGAMENTO_ANTECIPADO_LIBERADO"))->AsInteger();
    t.descricao = l.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    const QString marca = l.FieldByName(QStringLiteral("SELECIONADO"))->AsString();
    // Any text other than empty or "0" counts as ticked, so both "1" and "S" select the title.
    t.marcado = !marca.isEmpty() && marca != QLatin1String("0");
    EncargosTitulo& e = t.encargos;
    // The amounts go through DecimalDe and cannot be null afterwards. The discount date and the
    // original due date stay optional, so a title without them remains recognisable.
    e.valorAberto = DecimalDe(l, "VALOR_ABERTO");
    e.valor = DecimalDe(l, "VALOR");
    e.despesas = DecimalDe(l, "DESPESAS");
    e.juros = DecimalDe(l, "VALOR_JUROS");
    e.multa = DecimalDe(l, "MULTA");
    e.mora = DecimalDe(l, "VALOR_MORA");
    e.abatimento = DecimalDe(l, "ABATIMENTO");
    e.descontoDiario = DecimalDe(l, "DESCONTO_DIARIO");
    e.taxaBoleto = DecimalDe(l, "TAXA_BOLETO");
    e.diasAtraso = l.FieldByName(QStringLiteral("DIAS_ATRASO"))->AsInteger();
    e.dataDesconto = DataDe(l, "DATA_DESCONTO");
    e.tipoDesconto = l.FieldByName(QStringLiteral("TIPO_DESCONTO"))->AsString();
    e.desconto = DecimalDe(l, "DESCONTO");
    e.vencimentoOriginal = DataDe(l, "DATA_VENCIMENTO_ORIGINAL");
    return t;
}

std::optional<ParametrosBaixa> LeParametrosBaixa(qint64 empresaLocal)
{
    // The settings hold account codes, and the joins translate them into the accounts' CONTA. They
    // are left joins so that an account not configured gives an empty field instead of losing the
    // whole row. Unset flags come back as 0.
    auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 3739*/ CA1.conta PAG_ACRESCIMO1, CA2.conta PAG_ACRESCIMO2,
       CD1.conta PAG_DESCONTO1, CD2.conta PAG_DESCONTO2,
       coalesce(P.pag_acrescimo1_multa, 0) M1, coalesce(P.pag_acrescimo1_mora, 0) J1,
       coalesce(P.pag_acrescimo1_outros, 0) O1, coalesce(P.pag_desconto1_desconto_ate, 0) DA1,
       coalesce(P.pag_desconto1_abatimento, 0) AB1, coalesce(P.pag_desconto1_desconto_diario, 0) DD1,
       coalesce(P.pag_acrescimo2_multa, 0) M2, coalesce(P.pag_acrescimo2_mora, 0) J2,
       coalesce(P.pag_acrescimo2_outros, 0) O2, coalesce(P.pag_desconto2_desconto_ate, 0) DA2,
       coalesce(P.pag_desconto2_abatimento, 0) AB2, coalesce(P.pag_desconto2_desconto_diario, 0) DD2,
       coalesce(P.agrupar_fornecedor_liquidacao, 0) AGRUPAR_FORNECEDOR_LIQUIDACAO
  FROM korva_fin.parametros P
  LEFT JOIN korva_fis.conta_contabil CA1 ON CA1.codigo_conta_contabil = P.pag_acrescimo1
  LEFT JOIN korva_fis.conta_contabil CA2 ON CA2.codigo_conta_contabil = P.pag_acrescimo2
  LEFT JOIN korva_fis.conta_contabil CD1 ON CD1.codigo_conta_contabil = P.pag_desconto1
  LEFT JOIN korva_fis.conta_contabil CD2 ON CD2.codigo_conta_contabil = P.pag_desconto2
 WHERE P.codigo_empresa = :EMPRESA)SQL"),
                       {{"EMPRESA", empresaLocal}});
    // A company without a settings row gives nullopt, which differs from a row whose flags are all
    // off.
    if (q->IsEmpty())
        return std::nullopt;
    ParametrosBaixa p;
    // This order fixes the meaning of the indexes in p.contas: 0 and 1 are the additions, 2 and 3
    // the discounts. Index 2, for example, is PAG_DESCONTO1.
    const char* contas[4] = {"PAG_ACRESCIMO1", "PAG_ACRESCIMO2", "PAG_DESCONTO1", "PAG_DESCONTO2"};
    for (int i = 0; i < 4; ++i)
        p.contas[size_t(i)] = q->FieldByName(QString::fromLatin1(contas[i]))->AsString();
    // Only the value 1 switches a flag on; any other number reads as off.
    auto flag = [&](const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsInteger() == 1; };
    DistribuicaoEncargos& f = p.flags;
    // The digit in an alias tells which of the two accounts takes the charge: M1 comes from
    // pag_acrescimo1_multa and M2 from pag_acrescimo2_multa. The two are read independently, so
    // both or neither may be on. A swapped pair would send the charge to the other account without
    // any error.
    f.multa1 = flag("M1");
    f.mora1 = flag("J1");
    f.outros1 = flag("O1");
    f.descontoAte1 = flag("DA1");
    f.abatimento1 = flag("AB1");
    f.descontoDiario1 = flag("DD1");
    f.multa2 = flag("M2");
    f.mora2 = flag("J2");
    f.outros2 = flag("O2");
    f.descontoAte2 = flag("DA2");
    f.abatimento2 = flag("AB2");
    f.descontoDiario2 = flag("DD2");
    // Kept as the stored integer, not reduced to on or off like the flags above.
    p.agrupa = q->FieldByName(QStringLiteral("AGRUPAR_FORNECEDOR_LIQUIDACAO"))->AsInteger();
    return p;
}

void RecusaCancelamentoPendente(qint64 titulo)
{
    // One row in situation 'P' for this title is enough to refuse; rows in other situations do not
    // count.
    if (sql::Existe(QStringLiteral("  SELECT 1 FROM korva_ger.pagamento_fatura_wf t \n"
                                   "    WHERE t.situacao = 'P' \n"
                                   "      and t.sequencial_titulo_pagar = :sequencial_titulo_pagar "),
                    {{"sequencial_titulo_pagar", titulo}}))
        throw RecusaBaixa(CaixaRecusa::Aviso, QStringLiteral("Atenção! Operação não permitida! Este título possui uma "
                                                             "baixa por cancelamento pendente de aprovação."));
}

qint64 MoedaDaContaDefault(qint64 tipoBaixa, qint64 empresaLocal, qint64 indiceTitulo, int indicesSelecionados)
{
    // Rows without a company serve every company, and NULLS LAST puts the company's own row ahead
    // of them. With one row for company 3 and one without a company, a call for 3 reads its own
    // row and a call for 5 reads the general one. Only the first row is used, so the ordering
    // decides the account. The left joins keep an account whose agency or bank is absent.
    auto q = sql::Abre(QStringLiteral(R"SQL(Select /*PRG# 3739*/ t.codigo_empresa, c.codigo_indice,
       c.numero_conta || '-' || c.nome conta, b.codigo_banco || '-' || b.nome banco,
       a.codigo_agencia || '-' || a.nome agencia,
       k.moeda_nacional indice_nacional, n.codigo_indice || '-' || n.descricao descricao_nacional,
       k.moeda_estrangeira1 indice_estrangeira1, e.codigo_indice || '-' || e.descricao descricao_estrangeira1
  FROM korva_fin.tipo_baixa_conta_default t
  JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = t.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
  CROSS JOIN korva.config_korva k
  LEFT JOIN korva_fin.indice n ON n.codigo_indice = k.moeda_nacional
  LEFT JOIN korva_fin.indice e ON e.codigo_indice = k.moeda_estrangeira1
 WHERE t.codigo_tipo_baixa = :baixa
   and nvl(t.codigo_empresa,:empresa) = :empresa
 ORDER BY t.codigo_empresa NULLS LAST)SQL"),
                       {{"baixa", tipoBaixa}, {"empresa", empresaLocal}});
    // With no default account for this kind of settlement, the title's own currency stands.
    if (q->IsEmpty())
        return indiceTitulo;
    const qint64 moedaConta = q->FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt();
    const qint64 nacional = q->FieldByName(QStringLiteral("INDICE_NACIONAL"))->AsLargeInt();
    // Tested separately so that an unset foreign currency is never compared with the account's as
    // if it were a real code.
    const bool temEstrangeira = !q->FieldByName(QStringLiteral("INDICE_ESTRANGEIRA1"))->IsNull();
    const qint64 estrangeira = q->FieldByName(QStringLiteral("INDICE_ESTRANGEIRA1"))->AsLargeInt();
    if (moedaConta == nacional || (temEstrangeira && moedaConta == estrangeira))
        return moedaConta;
    // The account is in neither accepted currency. With national 1, foreign 2 and an account in 3,
    // a selection in two or more currencies falls back to 1, while a selection in a single
    // currency is refused below. The fallback also needs the foreign currency to be configured.
    if (indicesSelecionados > 1 && temEstrangeira)
        return nacional;
    const QChar cr = QLatin1Char('\r');
    throw RecusaBaixa(CaixaRecusa::Erro,
                      QStringLiteral("Não pode ser utilizada para pagamento a moeda cadastrada na ") + cr +
                          QStringLiteral("    Conta: ") + q->FieldByName(QStringLiteral("CONTA"))->AsString() + cr +
                          QStringLiteral("    Banco: ") + q->FieldByName(QStringLiteral("BANCO"))->AsString() + cr +
                          QStringLiteral("  Agência: ") + q->FieldByName(QStringLiteral("AGENCIA"))->AsString() + cr +
                          QStringLiteral("Utilizar a(s) moeda(s) ") + cr +
                          q->FieldByName(QStringLiteral("DESCRICAO_NACIONAL"))->AsString() + cr +
                          q->FieldByName(QStringLiteral("DESCRICAO_ESTRANGEIRA1"))->AsString() + cr);
}

void RecusaAntecipados(const std::vector<TituloBaixa>& titulos, const QDate& dataBase)
{
    // A title due on the base date itself passes. With a base date of 10 May, one due on 11 May is
    // refused if its release flag is 0 and accepted with any other value. The message names the
    // first title that fails.
    for (const TituloBaixa& t : titulos)
        if (t.vencimento.isValid() && t.vencimento > dataBase && t.antecipadoLiberado == 0)
            throw RecusaBaixa(CaixaRecusa::Erro,
                              QStringLiteral("Operação não permitida! O Título ") + t.numero +
                                  QStringLiteral(" não está liberado para pagamento antecipado ou a ocorrência de "
                                                 "liberação não está aprovada!"));
}

void RecusaCompensacaoMista(const std::vector<TituloBaixa>& titulos)
{
    if (titulos.empty())
        return;
    // Comparing with the first title is enough: if all equal it, they equal one another. This loop
    // finishes before the currency loop starts, so a selection that mixes both companies and
    // currencies is reported as mixed companies.
    for (const TituloBaixa& t : titulos)
        if (t.empresa != titulos.front().empresa)
            throw RecusaBaixa(CaixaRecusa::Aviso,
                              QStringLiteral("Operação não permitida! Os Títulos selecionados não são da mesma Empresa!"));
    for (const TituloBaixa& t : titulos)
        if (t.indice != titulos.front().indice)
            throw RecusaBaixa(CaixaRecusa::Aviso,
                              QStringLiteral("Operação não permitida! Os Títulos selecionados não são da mesma Moeda!"));
}

void RecusaTitulos(const std::vector<TituloBaixa>& titulos, bool pais5860, const QString& tipo, bool bancoObrigatorio)
{
    // Must come before front(), which is undefined on an empty vector.
    if (titulos.empty())
        return;
    const TituloBaixa& primeiro = titulos.front();
    const QString crlf = QStringLiteral("\r\n");
    // Every rule is applied to one title before the next is looked at, so the message shown
    // depends first on the order of the titles and then on the order of the rules. The index is
    // needed to recognise the last title.
    for (size_t i = 0; i < titulos.size(); ++i) {
        const TituloBaixa& t = titulos[i];
        if (pais5860 && t.cgcFornecedor != primeiro.cgcFornecedor)
            throw RecusaBaixa(CaixaRecusa::Aviso,
                              QStringLiteral("ATENÇÃO: Exístem títulos selecionados que pertencem a mais de um fornecedor. "
                                             "Por favor selecione apenas títulos do mesmo fornecedor!") + kAspas);
        if (pais5860 && t.indice != primeiro.indice)
            throw RecusaBaixa(CaixaRecusa::Aviso,
                              QStringLiteral("ATENÇÃO: Exístem títulos selecionados que contém índices diferentes. Por "
                                             "favor selecione apenas títulos que contenham o mesmo indice!") + kAspas);
        if (tipo == QLatin1String("A")) {
            // Origin 'A' marks an advance, the same mark the balance query below looks for. An
            // advance cannot itself be settled against advances.
            if (t.origem == QLatin1String("A"))
                throw RecusaBaixa(CaixaRecusa::Aviso,
                                  QStringLiteral("ATENÇÃO! Não é permitido realizar a baixa de um título de Adiantamento") +
                                      crlf + QStringLiteral("utilizando o tipo de Baixa \"Compensação Adiantamento\". Por "
                                                            "favor verifique."));
            if (t.fornecedor != primeiro.fornecedor)
                throw RecusaBaixa(CaixaRecusa::Aviso,
                                  QStringLiteral("ATENÇÃO! Para Baixa do Tipo \"Adiantamento Fornecedor\" os títulos "
                                                 "selecionados devem ") +
                                      crlf + QStringLiteral("pertencer ao mesmo fornecedor. Por favor verifique."));
            // Runs once, on the last title, when all of them are known to share one supplier. It
            // looks for an open advance of that title's company by CGC, so an advance under
            // another supplier code with the same CGC also counts. Since earlier titles have gone
            // through the bank check by then, a missing bank on the first of two titles is
            // reported before a missing advance.
            if (i + 1 == titulos.size() &&
                !sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fin.titulo_pagar T
  JOIN korva_mat.fornecedor F ON F.codigo_fornecedor = T.codigo_fornecedor
 WHERE F.cgc = :CGC_FORNECEDOR
   AND T.codigo_empresa = :CODIGO_EMPRESA
   AND T.origem = 'A'
   AND T.data_baixa IS NULL)SQL"),
                             {{"CGC_FORNECEDOR", t.cgcFornecedor}, {"CODIGO_EMPRESA", t.empresa}}))
                throw RecusaBaixa(CaixaRecusa::Aviso,
                                  QStringLiteral("ATENÇÃO! Não será possível realizar a baixa do(s) títulos(s) "
                                                 "selecionado(s) utilizando o tipo") +
                                      crlf +
                                      QStringLiteral("de baixa \"Compensação de Adiantamentos\", pois o fornecedor não "
                                                     "possue saldo de Adiantamento.") +
                                      crlf + QStringLiteral("Por favor verifique."));
        }
        // The inner join makes both cases fail: a title with no bank and a title whose bank code
        // is not in the bank table. This costs one query per title.
        if (bancoObrigatorio &&
            !sql::Existe(QStringLiteral(R"SQL(SELECT T.numero_titulo, T.codigo_banco
  FROM korva_fin.titulo_pagar T
  JOIN korva_fin.banco B ON B.codigo_banco = T.codigo_banco
 WHERE T.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)SQL"),
                         {{"SEQUENCIAL_TITULO_PAGAR", t.chave}}))
            throw RecusaBaixa(CaixaRecusa::Informacao, QStringLiteral("Título ") + t.numero +
                                                           QStringLiteral(", não possui banco portador, processamento "
                                                                          "cancelado !"));
    }
}

qint64 MoedaDoDialogo(qint64 indiceContaDefault, qint64 indiceTitulo, qint64 moedaNacional, qint64 moedaEstrangeira1)
{
    // Zero stands for no default currency; any other value wins over the title's.
    if (indiceContaDefault != 0)
        return indiceContaDefault;
    // A currency that is neither of the two configured ones falls back to the national. With
    // national 1 and foreign 2, a title in 1 gives 1, in 2 gives 2, and in 5 gives 1.
    if (indiceTitulo == moedaNacional || indiceTitulo != moedaEstrangeira1)
        return moedaNacional;
    return moedaEstrangeira1;
}

}  // namespace korva::pagamento
