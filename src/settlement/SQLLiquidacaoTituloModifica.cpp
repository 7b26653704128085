/*
 * Answers, by reading the database, what changing a settlement has to know: the default accounts
 * and permissions for increases and discounts, whether a ledger account may be used, which open
 * title a number stands for, exchange rates, and how titles relate to a settlement being
 * cancelled. Two SQL fragments carry the shared conditions, one for ledger accounts of a company
 * and one for open titles, and the functions wrap their own select and filters around them. No
 * state is kept between calls.
 */
#include "src/settlement/SQLLiquidacaoTituloModifica.h"

#include "platform/db/Query.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::liquidacao::modifica::sql {

namespace {

// Accepts accounts of the company itself and of a company it is a branch of, but not the reverse:
// if 2 is a branch of 1, company 2 sees the accounts of both, company 1 only its own. The outer
// brackets keep the OR together after a preceding AND. The statement must name the account table
// c, and the text must stay plain ASCII, as it is read through QLatin1String.
const char* const kDaEmpresa = R"SQL((c.codigo_empresa = CAST(:empresa AS numeric)
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                 WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric))))SQL";

}  // namespace

// The four slots follow one fixed order throughout: increase 1, increase 2, discount 1, discount
// 2. A company without a parameters row gets the struct as initialised.
ParametrosRecebimento LeParametros(qint64 empresaLocal)
{
    auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT
       p.rec_acrescimo1_permite_conta pc1, p.rec_acrescimo2_permite_conta pc2,
       p.rec_desconto1_permite_conta pc3, p.rec_desconto2_permite_conta pc4,
       p.rec_acrescimo1_permite_valor pv1, p.rec_acrescimo2_permite_valor pv2,
       p.rec_desconto1_permite_valor pv3, p.rec_desconto2_permite_valor pv4,
       ca1.conta c1, ca2.conta c2, cd1.conta c3, cd2.conta c4
  FROM korva_fin.parametros p
  LEFT JOIN korva_fis.conta_contabil ca1 ON ca1.codigo_conta_contabil = p.rec_acrescimo1
  LEFT JOIN korva_fis.conta_contabil ca2 ON ca2.codigo_conta_contabil = p.rec_acrescimo2
  LEFT JOIN korva_fis.conta_contabil cd1 ON cd1.codigo_conta_contabil = p.rec_desconto1
  LEFT JOIN korva_fis.conta_contabil cd2 ON cd2.codigo_conta_contabil = p.rec_desconto2
 WHERE p.codigo_empresa = CAST(:empresa AS numeric))SQL"),
                              {{"empresa", empresaLocal}});
    ParametrosRecebimento p;
    if (q->IsEmpty())
        return p;
    // The aliases are numbered from 1 and the arrays from 0, so i = 2 reads PC3, PV3 and C3, the
    // settings of discount 1.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        p.permiteConta[i] = q->FieldByName(QStringLiteral("PC") + n)->AsInteger() == 1;
        p.permiteValor[i] = q->FieldByName(QStringLiteral("PV") + n)->AsInteger() == 1;
        // An account number that is not a number counts as none.
        p.contaPadrao[i] = q->FieldByName(QStringLiteral("C") + n)->AsString().trimmed().toLongLong();
    }
    return p;
}

// The account must be active but need not be a leaf; ContaDeUltimoNivel answers that. A QVariant
// is returned so that the absence of a description can be told from an empty text.
QVariant DescricaoConta(const QString& conta, qint64 empresaLocal)
{
    return korva::sql::Valor(QStringLiteral("SELECT c.descricao FROM korva_fis.conta_contabil c "
                                            "WHERE c.conta = CAST(:conta AS varchar) AND c.ativa = 1 AND ")
                                 + QLatin1String(kDaEmpresa) + QStringLiteral(" LIMIT 1"),
                             {{"conta", conta.trimmed()}, {"empresa", empresaLocal}});
}

// Tests the leaf level and, when asked, the visibility in finance, where a null counts as not
// visible. It does not look at whether the account is active, so a true here does not imply that
// DescricaoConta finds it.
bool ContaDeUltimoNivel(qint64 conta, qint64 empresaLocal, bool visivelFinanceiro)
{
    return korva::sql::Existe(
        QStringLiteral("SELECT 1 FROM korva_fis.conta_contabil c WHERE c.conta = CAST(:conta AS varchar) "
                       "AND pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0 "
                       "AND (CAST(:visivel AS integer) = 0 OR coalesce(c.visivel_financeiro, 0) = 1) AND ")
            + QLatin1String(kDaEmpresa),
        {{"conta", QString::number(conta)}, {"empresa", empresaLocal}, {"visivel", visivelFinanceiro ? 1 : 0}});
}

// The visibility condition is added as text only when wanted, so there is no :visivel to bind,
// unlike in ContaDeUltimoNivel; the caller binds :empresa and :WordSearch.
QString TextoPesquisaConta(bool visivelFinanceiro)
{
    return QStringLiteral("SELECT c.descricao \"Descrição\", c.conta \"Conta Contábil\" FROM korva_fis.conta_contabil c "
                          "WHERE pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0 AND c.ativa = 1 AND ")
           + QLatin1String(kDaEmpresa)
           + (visivelFinanceiro ? QStringLiteral(" AND c.visivel_financeiro = 1") : QString())
           + QStringLiteral(" AND c.descricao LIKE :WordSearch ORDER BY c.descricao");
}

// Takes the increases out of the settled amount and puts the discounts back, which leaves what was
// written off the title itself: 105 settled with an increase of 10 and a discount of 5 gives 100.
// A title that is not in the cancelled transaction gives 0, and so does a failing query.
platform::Decimal ValorBaixadoNoCancelamento(qint64 idTransacaoCancelada, qint64 titulo)
{
    try {
        const QVariant v = korva::sql::Valor(
            QStringLiteral("SELECT coalesce(t.valor_liquidado, 0) - coalesce(t.acrescimo1_dado, 0) "
                           "- coalesce(t.acrescimo2_dado, 0) + coalesce(t.desconto1_dado, 0) "
                           "+ coalesce(t.desconto2_dado, 0) FROM korva_fin.transacao_titulo_receber t "
                           "WHERE t.id_transacao_liquidacao = CAST(:transacao AS numeric) "
                           "AND t.sequencial_titulo_receber = CAST(:titulo AS numeric) LIMIT 1"),
            {{"transacao", idTransacaoCancelada}, {"titulo", titulo}});
        if (!v.isValid() || v.isNull())
            return {};
        return platform::Decimal::Parse(v.toString());
    } catch (const std::exception&) {
        return {};  // the label then shows the open value alone
    }
}

// None means that no rate was found, which callers must keep apart from a rate of 0. A transaction
// index of 0 is converted as index 1.
std::optional<platform::Decimal> Cotacao(qint64 indiceTitulo, qint64 indiceTransacao, const QDate& data)
{
    const QVariant v = korva::sql::Valor(
        QStringLiteral("SELECT korva_fin.conversao_moedas(CAST(:titulo AS numeric), CAST(:conta AS numeric), "
                       "CAST(:data AS date), 'R')"),
        {{"titulo", indiceTitulo}, {"conta", indiceTransacao == 0 ? 1 : indiceTransacao}, {"data", data}});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return platform::Decimal::Parse(v.toString());
}

namespace {

// Starts at FROM, so a select list goes before it and further AND conditions after it, on alias r.
// Here :empresa is the title's company, with 0 for any, and :local the local company, whereas in
// kDaEmpresa :empresa takes the local company; the two fragments cannot share a statement as they
// are.
const char* const kTituloAberto = R"SQL(FROM korva_fin.titulo_receber r
 WHERE (CAST(:empresa AS numeric) = 0 OR r.codigo_empresa = CAST(:empresa AS numeric))
   AND r.codigo_empresa_local = CAST(:local AS numeric)
   AND r.data_baixa IS NULL)SQL";

}  // namespace

// min gives one row even when nothing matches, with a null in it, so the null is what tells that
// there is no such title. With open titles 310 and 275 under the number, 275 is returned. The
// number is compared untrimmed.
std::optional<qint64> PrimeiroTituloAbertoPorNumero(const QString& numero, qint64 empresa, qint64 empresaLocal)
{
    const QVariant v = korva::sql::Valor(QStringLiteral("SELECT min(r.sequencial_titulo_receber) ") + QLatin1String(kTituloAberto)
                                             + QStringLiteral(" AND r.numero_titulo = CAST(:numero AS varchar)"),
                                         {{"numero", numero}, {"empresa", empresa}, {"local", empresaLocal}});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

// Shares its conditions with PrimeiroTituloAbertoPorNumero, so a key found there passes here for
// the same companies as long as the title stays open.
bool TituloAbertoDaEmpresa(qint64 titulo, qint64 empresa, qint64 empresaLocal)
{
    return korva::sql::Existe(QStringLiteral("SELECT 1 ") + QLatin1String(kTituloAberto)
                                  + QStringLiteral(" AND r.sequencial_titulo_receber = CAST(:titulo AS numeric)"),
                              {{"titulo", titulo}, {"empresa", empresa}, {"local", empresaLocal}});
}

bool TituloNaTransacao(qint64 titulo, qint64 idTransacao)
{
    return korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.transacao_titulo_receber t "
                                             "WHERE t.sequencial_titulo_receber = CAST(:titulo AS numeric) "
                                             "AND t.id_transacao_liquidacao = CAST(:transacao AS numeric)"),
                              {{"titulo", titulo}, {"transacao", idTransacao}});
}

// Unlike PrimeiroTituloAbertoPorNumero, this takes no company into account, so titles of different
// companies can appear together, in ascending order of key; no match gives an empty vector.
std::vector<qint64> TitulosAbertosPorNumero(const QString& numero)
{
    auto q = korva::sql::Abre(QStringLiteral("SELECT r.sequencial_titulo_receber FROM korva_fin.titulo_receber r "
                                             "WHERE r.numero_titulo = CAST(:numero AS varchar) AND r.data_baixa IS NULL "
                                             "ORDER BY 1"),
                              {{"numero", numero}});
    std::vector<qint64> chaves;
    for (q->First(); !q->Eof(); q->Next())
        chaves.push_back(q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt());
    return chaves;
}

// Has the same conditions as TitulosAbertosPorNumero, so the choice offers the same titles. The
// space at the end of "Número Título " belongs to the column name.
QString TextoEscolhaTituloPorNumero()
{
    return QStringLiteral(R"SQL(SELECT r.sequencial_titulo_receber "Chave", r.numero_titulo "Número Título ",
       e.codigo_especie "Espécie", r.data_emissao "Data Emissão", r.data_vencimento "Data Vencimento"
  FROM korva_fin.titulo_receber r
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = r.sequencial_especie_titulo
 WHERE r.numero_titulo = CAST(:numero AS varchar) AND r.data_baixa IS NULL)SQL");
}

// Settled titles are found too; their state comes back as a flag instead of a filter. None
// therefore means that the title does not exist under that company (0 for any) and local company.
// A title settled elsewhere comes back as settled but not part of the cancelled transaction.
std::optional<TituloDoCancelamento> TituloNoCancelamento(qint64 titulo, qint64 empresa, qint64 empresaLocal,
                                                        qint64 idTransacaoCancelada)
{
    auto q = korva::sql::Abre(
        QStringLiteral("SELECT CASE WHEN r.data_baixa IS NULL THEN 0 ELSE 1 END baixado, "
                       "CASE WHEN EXISTS (SELECT 1 FROM korva_fin.transacao_titulo_receber t "
                       "WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber "
                       "AND t.id_transacao_liquidacao = CAST(:cancelada AS numeric)) THEN 1 ELSE 0 END da_liquidacao "
                       "FROM korva_fin.titulo_receber r WHERE r.sequencial_titulo_receber = CAST(:titulo AS numeric) "
                       "AND (CAST(:empresa AS numeric) = 0 OR r.codigo_empresa = CAST(:empresa AS numeric)) "
                       "AND r.codigo_empresa_local = CAST(:local AS numeric)"),
        {{"titulo", titulo}, {"empresa", empresa}, {"local", empresaLocal}, {"cancelada", idTransacaoCancelada}});
    if (q->IsEmpty())
        return std::nullopt;
    // Both members are flags filled by position, settled first, so their order must match the
    // struct's.
    return TituloDoCancelamento{q->FieldByName(QStringLiteral("BAIXADO"))->AsInteger() == 1,
                                q->FieldByName(QStringLiteral("DA_LIQUIDACAO"))->AsInteger() == 1};
}

}  // namespace korva::liquidacao::modifica::sql
