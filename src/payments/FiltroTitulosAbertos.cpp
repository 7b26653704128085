/*
 * Translates the search criterion into the statement's optional block, the controls to show and
 * the values to bind. AtivaBlocosTitulos rewrites the SQL text, while DefineParametros fills the
 * parameters that text has. A name missing when the values are bound is skipped silently, so a
 * parameter that appears with a later change of the text needs binding again. The criterion number
 * is the shared key of all these choices.
 */
#include "src/payments/FiltroTitulosAbertos.h"

#include "platform/db/Query.h"
#include "src/foundation/data/RotinasQuery.h"

#include <QDateTime>

namespace korva::pagamento {

QStringList TextosCriterios()
{
    // The position is the criterion's number: MotivoExecucaoSemLista looks captions up by it, so 7
    // must stay "No. Ordem Venda". Reordering this list means renumbering Criterio.
    return {QStringLiteral("Chave"),
            QStringLiteral("Número Título"),
            QStringLiteral("Fornecedor"),
            QStringLiteral("Período"),
            QStringLiteral("Código Barras"),
            QStringLiteral("Remessa Pagamento"),
            QStringLiteral("Código Retenção"),
            QStringLiteral("No. Ordem Venda"),
            QStringLiteral("No. Referência Frigorifico"),
            QStringLiteral("No. Referência Cliente")};
}

bool CriterioDeTexto(int criterio)
{
    // The key criterion is left out although it shares the CHAVE block with these five, because it
    // has its own control and its own message.
    switch (criterio) {
    case CriterioNumeroTitulo:
    case CriterioCodigoBarras:
    case CriterioOrdemVenda:
    case CriterioReferenciaFrigorifico:
    case CriterioReferenciaCliente:
        return true;
    default:
        return false;
    }
}

QString BlocoDoCriterio(int criterio)
{
    if (criterio == CriterioChave || CriterioDeTexto(criterio))
        return QStringLiteral("CHAVE");
    switch (criterio) {
    case CriterioFornecedor: return QStringLiteral("FORNECEDOR");
    case CriterioRetencao: return QStringLiteral("RETENCAO");
    case CriterioRemessa: return {};
    default: return QStringLiteral("VENCIMENTO");
    }
}

void AtivaBlocosTitulos(platform::db::Query& query, int criterio, qint64 grupoEmpenho)
{
    // One rewrite of the text: parameters outside the blocks keep their values.
    QString texto = AtivaBlocoTexto(query.SQL().Text(),
                                    {QStringLiteral("FORNECEDOR"), QStringLiteral("VENCIMENTO"), QStringLiteral("CHAVE"),
                                     QStringLiteral("RETENCAO"), QStringLiteral("GRUPOEMPENHO")},
                                    false);
    // Everything was switched off above so that the previous search's block does not linger: going
    // from supplier (2) to withholding (6) must drop FORNECEDOR. Criterion 6 with group 12 then
    // enables RETENCAO and GRUPOEMPENHO; criterion 5 with group 0 enables nothing.
    QStringList ativos;
    if (const QString bloco = BlocoDoCriterio(criterio); !bloco.isEmpty())
        ativos << bloco;
    if (grupoEmpenho > 0)
        ativos << QStringLiteral("GRUPOEMPENHO");
    if (!ativos.isEmpty())
        texto = AtivaBlocoTexto(texto, ativos, true);
    // Repeating a search with the same blocks yields the same text, and the query is then left
    // untouched.
    if (texto != query.SQL().Text())
        query.SQL().SetText(texto);
}

ControlesCriterio ControlesDoCriterio(int criterio)
{
    ControlesCriterio c;
    // The key and text branches leave executa false. Those same criteria get a message from
    // MotivoExecucaoSemLista, so a change to one method must be matched in the other.
    if (criterio == CriterioChave)
        c.chave = true;
    else if (CriterioDeTexto(criterio))
        c.texto = true;
    else if (criterio == CriterioFornecedor || criterio == CriterioRetencao)
        c.fornecedor = c.nomeFornecedor = c.executa = true;
    else if (criterio == CriterioRemessa)
        c.remessa = c.nomeFornecedor = c.executa = true;
    else
        c.periodo = c.executa = true;
    return c;
}

QString MotivoExecucaoSemLista(int criterio)
{
    if (criterio == CriterioChave)
        return QStringLiteral("Com o critério Chave os títulos são listados pela chave: informe a chave do título "
                              "(diferente de zero) e tecle Enter.");
    // Only the five text criteria get here, so the caption lookup is within the list.
    if (CriterioDeTexto(criterio))
        return QStringLiteral("Com o critério %1 os títulos são listados pelo texto: informe-o e tecle Enter.")
            .arg(TextosCriterios().value(criterio));
    // An empty text means that there is no objection to running the search.
    return {};
}

namespace {

platform::db::Param* Parametro(platform::db::Query& query, const char* nome)
{
    // Gives null for a name the statement does not have; the three setters below test for that,
    // which lets one set of values serve different statements.
    return query.Params().FindParam(QLatin1String(nome));
}

void Inteiro(platform::db::Query& query, const char* nome, qint64 valor)
{
    if (auto* p = Parametro(query, nome))
        p->SetAsInteger(valor);
}

void Texto(platform::db::Query& query, const char* nome, const QString& valor)
{
    if (auto* p = Parametro(query, nome))
        p->SetAsString(valor);
}

void Data(platform::db::Query& query, const char* nome, const QDate& valor)
{
    if (auto* p = Parametro(query, nome)) {
        // A valid date is bound at midnight. An invalid one clears the parameter, which also
        // removes the date of an earlier search.
        if (valor.isValid())
            p->SetAsDateTime(QDateTime(valor, QTime(0, 0)));
        else
            p->Clear();
    }
}

}  // namespace

void DefineParametros(platform::db::Query& query, const ParametrosListagem& p)
{
    Inteiro(query, "EMPRESA", p.empresa);
    Inteiro(query, "LOCAL", p.local);
    Data(query, "DATA_BASE", p.dataBase);
    Inteiro(query, "FORNECEDOR", p.fornecedor);
    Texto(query, "CHAVE", p.chave);
    Texto(query, "VENCIMENTO", p.vencimento);
    Data(query, "INICIAL", p.inicial);
    Data(query, "FINAL", p.final_);
    Inteiro(query, "SEQUENCIAL_PAGAMENTO", p.sequencialPagamento);
    Texto(query, "codigoRetencao", p.codigoRetencao);
    Inteiro(query, "UTILIZA_EMPRESA_LOCAL_CC", p.utilizaEmpresaLocalCC);
    Inteiro(query, "CODIGO_GRUPO_EMPENHO", p.grupoEmpenho);
    // When this is false, the two parameters keep whatever they held before, even if the query has
    // them.
    if (p.comIndiceUsuario) {
        Inteiro(query, "CODIGO_INDICE", p.codigoIndice);
        Texto(query, "USUARIO", p.usuario);
    }
}

}  // namespace korva::pagamento
