/*
 * Serves the entry of cheques received in a settlement: settings and defaults, code-to-key
 * lookups, two duplicate checks, descriptions for codes and the texts of the searches. The
 * duplicate checks compare agency, account and number by numeric value, with ComoNumero on the
 * column's side and NumeroDe on the typed side, so both must keep treating non-numbers as null. It
 * reads only through SELECT statements.
 */
#include "src/settlement/SQLChequeLiquidacao.h"

#include "platform/db/Query.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::liquidacao::cheque::sql {

namespace ks = korva::sql;

namespace {

// A missing key is bound as null, and an SQL comparison with null matches no row.
QVariant Nulo(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }

// Without this test toLongLong would turn a missing value into 0, which callers could take for a
// key.
std::optional<qint64> Inteiro(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

// A text compared as a number: digits only, else null.
const char* const kNumero = "CASE WHEN trim(%1) ~ '^[0-9]+$' THEN trim(%1)::numeric END";

// For the column conta, '0012' becomes 12 while '12-X' becomes null, since the CASE lets only
// digits reach the cast. The argument is placed in the SQL as it stands, so pass only column names
// fixed in the code; typed values are bound instead.
QString ComoNumero(const QString& coluna) { return QString::fromLatin1(kNumero).arg(coluna); }

// Returns the trimmed text, not the converted number, and the statement casts it: " 0012 " is
// bound as '0012' and compares as 12. The conversion is just a test, so text that is no number, or
// one beyond the unsigned 64-bit range, becomes null.
QVariant NumeroDe(const QString& texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    t.toULongLong(&ok);
    return ok ? QVariant(t) : QVariant();
}

}  // namespace

// When config_korva has no row, the defaults of ConfiguracaoCheque stand.
ConfiguracaoCheque LeConfiguracao()
{
    auto q = ks::Abre(QStringLiteral("SELECT utiliza_leitor_cheque, alterar_emissao_cheque FROM korva.config_korva LIMIT 1"));
    ConfiguracaoCheque c;
    if (q->Eof())
        return c;
    c.utilizaLeitor = q->FieldByName(QStringLiteral("UTILIZA_LEITOR_CHEQUE"))->AsInteger() == 1;
    c.alteraEmissao = q->FieldByName(QStringLiteral("ALTERAR_EMISSAO_CHEQUE"))->AsInteger() == 1;
    return c;
}

// The inner join gives none both for a company without parameters and for one whose parameters
// name no cheque kind.
std::optional<Descrito> EspecieDoCheque(qint64 empresa)
{
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT e.sequencial_especie_titulo, e.codigo_especie, e.descricao
  FROM korva_fin.parametros p
  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = p.sequencial_especie_cheque
 WHERE p.codigo_empresa = :empresa)SQL"),
                      {{"empresa", empresa}});
    if (q->Eof())
        return std::nullopt;
    return Descrito{q->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsLargeInt(), q->FieldByName("CODIGO_ESPECIE")->AsString(),
                    q->FieldByName("DESCRICAO")->AsString()};
}

// A title without a cost object gives none. A cost object has no code apart from its key, so the
// same column fills both the number and the text of Descrito.
std::optional<Descrito> ObjetoCustoDoTitulo(qint64 tituloReceber)
{
    auto q = ks::Abre(QStringLiteral(R"SQL(SELECT t.codigo_objeto_custo, o.descricao
  FROM korva_fin.titulo_receber t
  JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = t.codigo_objeto_custo
 WHERE t.sequencial_titulo_receber = :titulo)SQL"),
                      {{"titulo", tituloReceber}});
    if (q->Eof())
        return std::nullopt;
    return Descrito{q->FieldByName("CODIGO_OBJETO_CUSTO")->AsLargeInt(), q->FieldByName("CODIGO_OBJETO_CUSTO")->AsString(),
                    q->FieldByName("DESCRICAO")->AsString()};
}

// The agency is compared as exact text here, unlike in the duplicate checks, so '12' does not find
// '0012'. Without a bank the result is none.
std::optional<qint64> SequencialAgencia(const std::optional<qint64>& banco, const QString& agencia)
{
    return Inteiro(ks::Valor(QStringLiteral("SELECT sequencial_agencia FROM korva_fin.agencia "
                                            "WHERE codigo_agencia = :agencia AND codigo_banco = CAST(:banco AS numeric) "
                                            "LIMIT 1"),
                             {{"agencia", agencia}, {"banco", Nulo(banco)}}));
}

std::optional<qint64> SequencialEspecie(const QString& codigoEspecie)
{
    return Inteiro(ks::Valor(
        QStringLiteral("SELECT sequencial_especie_titulo FROM korva_fin.especie_titulo WHERE codigo_especie = :codigo"),
        {{"codigo", codigoEspecie}}));
}

// Looks at settled cheques as well as open ones, as there is no test of data_baixa. If the bank is
// missing, or the agency, account or number is not numeric, its null makes the comparison fail and
// the answer is false, so false does not prove that an incomplete cheque is new.
bool ChequeCadastradoNaEmpresa(qint64 empresa, const korva::registros::liquidacao::ChequeRecebido& c)
{
    return ks::Existe(QStringLiteral("SELECT 1 FROM korva_fin.cheque_pre WHERE codigo_empresa = :empresa "
                                     "AND codigo_banco = CAST(:banco AS numeric) "
                                     "AND %1 = CAST(:agencia AS numeric) AND %2 = CAST(:conta AS numeric) "
                                     "AND %3 = CAST(:numero AS numeric)")
                          .arg(ComoNumero(QStringLiteral("codigo_agencia")), ComoNumero(QStringLiteral("conta")),
                               ComoNumero(QStringLiteral("numero_cheque"))),
                      {{"empresa", empresa},
                       {"banco", Nulo(c.banco)},
                       {"agencia", NumeroDe(c.agencia)},
                       {"conta", NumeroDe(c.conta)},
                       {"numero", NumeroDe(c.numero)}});
}

// Applies the same comparison to the receipts under one id_transacao_tipo_baixa. The cheque's own
// id is excluded, otherwise a saved cheque would be reported as a repeat of itself when checked
// again. The account column is numero_conta here, but conta in cheque_pre.
bool ChequeRepetidoNoTipo(const korva::registros::liquidacao::ChequeRecebido& c)
{
    return ks::Existe(QStringLiteral("SELECT 1 FROM korva_fin.transacao_recebimento "
                                     "WHERE id_transacao_tipo_baixa = CAST(:tipo AS numeric) "
                                     "AND id_transacao_recebimento <> CAST(:id AS numeric) "
                                     "AND codigo_banco = CAST(:banco AS numeric) "
                                     "AND %1 = CAST(:agencia AS numeric) AND %2 = CAST(:conta AS numeric) "
                                     "AND %3 = CAST(:numero AS numeric)")
                          .arg(ComoNumero(QStringLiteral("codigo_agencia")), ComoNumero(QStringLiteral("numero_conta")),
                               ComoNumero(QStringLiteral("numero_cheque"))),
                      {{"tipo", c.tipoBaixa},
                       {"id", c.id},
                       {"banco", Nulo(c.banco)},
                       {"agencia", NumeroDe(c.agencia)},
                       {"conta", NumeroDe(c.conta)},
                       {"numero", NumeroDe(c.numero)}});
}

// The code arrives as a QVariant and is cast, so a number or its text will do; a null code matches
// no bank.
QString NomeBanco(const QVariant& banco)
{
    return ks::Valor(QStringLiteral("SELECT nome FROM korva_fin.banco WHERE codigo_banco = CAST(:b AS numeric)"),
                     {{"b", banco}})
        .toString();
}

QString DescricaoEspecie(const QString& codigo)
{
    return ks::Valor(QStringLiteral("SELECT descricao FROM korva_fin.especie_titulo WHERE codigo_especie = :c"),
                     {{"c", codigo}})
        .toString();
}

QString RazaoSocialCliente(const QVariant& cliente)
{
    return ks::Valor(QStringLiteral("SELECT razao_social FROM korva_fin.cliente WHERE codigo_cliente = CAST(:c AS numeric)"),
                     {{"c", cliente}})
        .toString();
}

// Inactive cost objects are described too, so a record that uses one still shows its text although
// TextoPesquisaObjetoCusto no longer offers it.
QString DescricaoObjetoCusto(const QVariant& objeto)
{
    return ks::Valor(
               QStringLiteral("SELECT descricao FROM korva_ger.objeto_custo WHERE codigo_objeto_custo = CAST(:o AS numeric)"),
               {{"o", objeto}})
        .toString();
}

QString TextoPesquisaBanco()
{
    return QStringLiteral("SELECT nome \"Banco\", codigo_banco \"Código\" FROM korva_fin.banco WHERE nome LIKE :WordSearch");
}

// Has no :WordSearch, unlike the other searches here: it lists all kinds and there is nothing to
// bind.
QString TextoPesquisaEspecie()
{
    return QStringLiteral("SELECT descricao \"Descrição\", codigo_especie \"Código\" FROM korva_fin.especie_titulo "
                          "ORDER BY descricao");
}

QString TextoPesquisaCliente()
{
    return QStringLiteral("SELECT razao_social \"Razão Social\", codigo_cliente \"Código\" FROM korva_fin.cliente "
                          "WHERE razao_social LIKE :WordSearch");
}

// Offers active cost objects only, and the pattern applies to the description, not to the code.
QString TextoPesquisaObjetoCusto()
{
    return QStringLiteral("SELECT codigo_objeto_custo \"Código\", descricao \"Descrição\" FROM korva_ger.objeto_custo "
                          "WHERE ativo = 1 AND descricao LIKE :WordSearch ORDER BY descricao");
}

}  // namespace korva::liquidacao::cheque::sql
