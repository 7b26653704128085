/*
 * Maps the criteria for gathering titles to their filter controls and statement blocks, and holds
 * the period, bar code and same-client rules with the texts shown to the user. CriterioPorChave
 * makes the first split: ControlesDoCriterio asks it before looking at the remaining criteria. The
 * functions keep no state; a refusal comes back as its message, and nullopt means accepted.
 */
#include "src/settlement/RegrasLiquidacaoTitulo.h"

namespace korva::liquidacao {

// Each item stands at the position of its Criterio value, so both lists must change together.
// Convênio, value 9, comes last and can be left out without moving the others.
QStringList ItensCriterio(bool comConvenio)
{
    QStringList itens{QStringLiteral("Chave"),
                      QStringLiteral("Número Título"),
                      QStringLiteral("Cliente"),
                      QStringLiteral("Período"),
                      QStringLiteral("Código Barras"),
                      QStringLiteral("Representante"),
                      QStringLiteral("No. Ordem Venda"),
                      QStringLiteral("No. Referência Frigorífico"),
                      QStringLiteral("No. Referência Cliente")};
    if (comConvenio)
        itens << QStringLiteral("Convênio");
    return itens;
}

// A criterion not named here counts as not key-like, and without its own case in
// ControlesDoCriterio it would show no control.
bool CriterioPorChave(Criterio criterio)
{
    switch (criterio) {
    case Criterio::Chave:
    case Criterio::NumeroTitulo:
    case Criterio::CodigoBarras:
    case Criterio::OrdemVenda:
    case Criterio::ReferenciaFrigorifico:
    case Criterio::ReferenciaCliente:
        return true;
    default:
        return false;
    }
}

ControlesCriterio ControlesDoCriterio(Criterio criterio)
{
    ControlesCriterio c;
    if (CriterioPorChave(criterio)) {
        // Exactly one of the two edits is shown, and no run button.
        c.chave = criterio == Criterio::Chave;
        c.texto = !c.chave;
        c.blocos << QStringLiteral("CHAVE");
        return c;
    }
    switch (criterio) {
    case Criterio::Cliente:
    case Criterio::Representante:
        c.codigo = c.mes = c.executar = true;
        c.rotuloData = QStringLiteral("Mês &Vencimento");
        c.blocos << (criterio == Criterio::Cliente ? QStringLiteral("CLIENTE") : QStringLiteral("REPRESENTANTE"));
        break;
    case Criterio::Convenio:
        c.codigo = c.datas = c.executar = true;
        c.rotuloData = QStringLiteral("&Vencimento");
        c.blocos << QStringLiteral("CONVENIO") << QStringLiteral("VENCIMENTO");
        break;
    case Criterio::Periodo:
        c.datas = c.executar = true;
        c.blocos << QStringLiteral("VENCIMENTO");
        break;
    default:
        break;
    }
    return c;
}

std::optional<QString> RecusaPeriodo(const QDate& inicial, const QDate& final_)
{
    // A null final date sorts before a valid initial one and is refused too.
    if (final_ < inicial)
        return QStringLiteral("Data Inicial não pode ser maior que Data Final !");
    return std::nullopt;
}

std::pair<QDate, QDate> FaixaDoMes(int mes, const QDate& dataBase)
{
    // Stepping back from the next month's first day handles every length: month 2 of a leap year
    // ends on the 29th, month 12 on the 31st. Month 0 gives null dates, so "every month" must be
    // handled before the call.
    const QDate primeiro(dataBase.year(), mes, 1);
    return {primeiro, primeiro.addMonths(1).addDays(-1)};
}

int BancoDoCodigoBarras(const QString& codigo)
{
    bool ok = false;
    // Leading zeros drop out, so "001" gives 1; a code shorter than three characters is read as it
    // is.
    const int banco = codigo.trimmed().left(3).toInt(&ok);
    return ok ? banco : 0;
}

QString CorteCodigoBarras(const QString& codigo, std::optional<int> posicao, std::optional<int> tamanho)
{
    const QString inteiro = codigo.trimmed();
    if (!posicao || !tamanho || *posicao < 1 || *tamanho < 1)
        return inteiro;
    // A code too short for its bank's cut is searched whole.
    if (qsizetype(*posicao - 1) + *tamanho > inteiro.size())
        return inteiro;
    // mid() counts from 0: position 3 and length 4 take "3456" from "1234567".
    return inteiro.mid(*posicao - 1, *tamanho);
}

std::optional<QString> RecusaPais5860(const std::vector<TituloMarcado>& titulos)
{
    QString cgc;
    for (std::size_t i = 0; i < titulos.size(); ++i) {
        const TituloMarcado& t = titulos[i];
        // Titles without a CGC pass until the first that has one; after it, an empty CGC counts as
        // a different client. The country is not tested here, so that is left to the caller.
        if (cgc.isEmpty())
            cgc = t.cgcCliente;
        else if (t.cgcCliente != cgc)
            return QStringLiteral("ATENÇÃO: Exístem títulos selecionados que pertencem a mais de um cliente. "
                                  "Por favor selecione apenas títulos do mesmo cliente!\"");
        if (t.codigoIndice != titulos.front().codigoIndice)
            return QStringLiteral("ATENÇÃO: Exístem títulos selecionados que contém índices diferentes. "
                                  "Por favor selecione apenas títulos que contenham o mesmo indice!\"");
    }
    return std::nullopt;
}

QString MensagemChaveInexistente() { return QStringLiteral("Título receber inexistente nesta empresa ou já liquidado!"); }

QString MensagemTextoInexistente()
{
    return QStringLiteral("Título receber inexistente nesta empresa ou já foi liquidado!");
}

QString MensagemNaoAutorizado(const QString& numeroTitulo)
{
    return QStringLiteral("Não é permitdo realizar a Liquidação do Título %1 porque a Nota de Saída vinculada a ele "
                          "não está Autorizada!")
        .arg(numeroTitulo);
}

QString MensagemBaixaPendente(qint64 chave)
{
    return QStringLiteral("Atenção! Operação não permitida! O  título com Chave \"%1\" possui uma baixa por "
                          "cancelamento pendente de aprovação.")
        .arg(chave);
}

QString MensagemViagemAberta(const QString& numeroTitulo, const QString& romaneio)
{
    // Both values go into one arg() call, so a "%2" inside the title number is not replaced by the
    // romaneio.
    return QStringLiteral("Atenção! Não é permitido liquidar o título %1, pois o Fechamento da Viagem do Romaneio %2 "
                          "não foi FECHADO!")
        .arg(numeroTitulo, romaneio);
}

QString MensagemSemSelecao() { return QStringLiteral("Selecione o registro !"); }

QString TextoTotalAberto(const QString& cifra)
{
    const QString titulo = QStringLiteral("Valor Total Aberto");
    // A symbol of blanks counts as none; any other is inserted untrimmed, and the caption then
    // ends in a space.
    return cifra.trimmed().isEmpty() ? titulo : titulo + QStringLiteral(" (") + cifra + QStringLiteral(") ");
}

}  // namespace korva::liquidacao
