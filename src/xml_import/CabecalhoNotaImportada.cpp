/*
 * Prepares header values of an imported invoice and updates the database records tied to it. The
 * first functions only compute: they normalise species, key and freight, and
 * AjustaCabecalhoPorCategoria applies the category to a header already filled with its totals. The
 * others each run one statement on the given database and neither start nor commit a transaction,
 * which is left to the caller.
 */
#include "src/xml_import/CabecalhoNotaImportada.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/records/invoice/RegistroNotaEntrada.h"

namespace korva::xml {

namespace {

using platform::db::Query;

// An absent value is sent as NULL by clearing the parameter.
void Inteiro(Query& q, const char* nome, std::optional<qint64> valor)
{
    if (valor)
        q.ParamByName(QLatin1String(nome))->SetAsInteger(*valor);
    else
        q.ParamByName(QLatin1String(nome))->Clear();
}

}  // namespace

QString EspecieNotaImportada(const QString& especie)
{
    // Both the model number and the name are accepted, so a value already converted gives the same
    // result again.
    if (especie == QLatin1String("55") || especie == QLatin1String("NFe"))
        return QStringLiteral("NFe");
    if (especie == QLatin1String("57") || especie == QLatin1String("CTe"))
        return QStringLiteral("CTe");
    return QStringLiteral("NF");
}

QString ChaveAcessoNotaImportada(const QString& chave)
{
    QString semPrefixo = chave;
    // Works on a copy; a key without "NFe" comes back unchanged.
    return semPrefixo.remove(QStringLiteral("NFe"));
}

QString TipoFreteNotaImportada(bool documentoNFe, const QString& modFrete)
{
    // The condition is the whole "or" expression. An NF-e with modFrete "1", or with none, gives
    // F.
    return !documentoNFe || modFrete == QLatin1String("0") ? QStringLiteral("C") : QStringLiteral("F");
}

void AjustaCabecalhoPorCategoria(CabecalhoNotaImportada& c, const ValoresCabecalhoImportacao& v,
                                 const platform::Decimal& valorServicoCTe, qint64 codigoParceiro)
{
    c.tipoFrete = TipoFreteNotaImportada(v.documentoNFe, v.modFrete);
    // The product total must be copied before it is cleared. For a service NF-e of 500.00,
    // valorServico becomes 500.00 and totalProdutos 0; a service CT-e takes valorServicoCTe
    // instead.
    if (v.categoriaServico) {
        c.valorServico = v.documentoNFe ? c.totalProdutos : valorServicoCTe;
        c.totalProdutos = platform::Decimal();
    } else {
        c.valorServico = platform::Decimal();
    }
    // Both columns are emptied first, so that exactly one partner remains: the customer for a
    // return, the supplier otherwise.
    c.codigoFornecedor.reset();
    c.codigoCliente.reset();
    (v.devolucao ? c.codigoCliente : c.codigoFornecedor) = codigoParceiro;
}

void VinculaBoletimNotaImportada(platform::db::Database& banco, qint64 sequencialNotaEntrada, qint64 idBoletim,
                                 bool marcaNotaEntrada)
{
    Query q(&banco);
    // With MARCA 0 the CASE keeps the present NOTA_ENTRADA instead of clearing it. COALESCE is
    // needed because a null OPERACAO compared with 'R' is not true, and the row would be left out.
    q.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_VEN.BOLETIM_OCORRENCIA_DEV
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA = CASE WHEN :MARCA = 1 THEN 1 ELSE NOTA_ENTRADA END
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID
   AND COALESCE(OPERACAO, ' ') <> 'R')SQL"));
    Inteiro(q, "SEQUENCIAL_NOTA_ENTRADA", sequencialNotaEntrada);
    Inteiro(q, "MARCA", marcaNotaEntrada ? 1 : 0);
    Inteiro(q, "ID", idBoletim);
    q.ExecSQL();
}

void DesvinculaBoletimNotaImportada(platform::db::Database& banco, qint64 idBoletim)
{
    Query q(&banco);
    // NOTA_ENTRADA goes back to 0 whether or not the linking had set it. Bulletins of operation
    // 'R' are excluded just as in the linking.
    q.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_VEN.BOLETIM_OCORRENCIA_DEV
   SET SEQUENCIAL_NOTA_ENTRADA = NULL, NOTA_ENTRADA = 0
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID
   AND COALESCE(OPERACAO, ' ') <> 'R')SQL"));
    Inteiro(q, "ID", idBoletim);
    q.ExecSQL();
}

void AtualizaQuantidadeCaixasNota(platform::db::Database& banco, qint64 sequencialNotaEntrada)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(:SEQUENCIAL_NOTA_ENTRADA)"));
    Inteiro(q, "SEQUENCIAL_NOTA_ENTRADA", sequencialNotaEntrada);
    // The function is called through a SELECT, so the query is opened to run it; its result is not
    // read.
    q.Open();
}

}  // namespace korva::xml
